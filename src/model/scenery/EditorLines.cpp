#include "model/scenery/EditorLines.h"

#include <algorithm>
#include <climits>
#include <cstddef>

void CEditorLines::Append(const CEditorLines& later, int firstLines)
{
    m_continuations.reserve(m_continuations.size() + later.m_continuations.size());
    for (const int line : later.m_continuations)
        m_continuations.push_back(
            static_cast<int>(std::min<long long>(static_cast<long long>(firstLines) + line, INT_MAX)));
}

int CEditorLines::EditorLine(int readerLine) const
{
    const auto before = std::upper_bound(m_continuations.begin(), m_continuations.end(), readerLine);
    return readerLine - static_cast<int>(before - m_continuations.begin());
}

int CEditorLines::ReaderLine(int editorLine) const
{
    // With k continuations before it, the first part of the line is read as
    // line editorLine + k; continuation i lies before it exactly when its line
    // minus i is not above editorLine, which holds for a leading run of them.
    std::size_t k = 0;
    std::size_t count = m_continuations.size();
    while (count > 0) {
        const std::size_t half = count / 2;
        const std::size_t i = k + half;
        if (static_cast<long long>(m_continuations[i]) - static_cast<long long>(i) <= editorLine) {
            k = i + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return static_cast<int>(
        std::min<long long>(static_cast<long long>(editorLine) + static_cast<long long>(k), INT_MAX));
}
