/*
 * Fills a document from a scenery file, swaps in fresh contents on a reload and keeps track of one
 * selected object. The objects' memory lies in arenas that the document owns, and a part read into
 * another document is joined on together with its arenas. Lookups by line search by halving, so
 * m_objects must stay in ascending order of line number. The selection is a pointer into those
 * objects, with its line number beside it.
 */
#include "DaltrixDoc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>
#include <utility>

#include "ReadProgress.h"
#include "SceneryReader.h"
#include "SelectionObserver.h"

namespace {

// The square of 1000 metres, since it is compared with squared distances; an object exactly that
// far away is not selected.
constexpr double kNoDistance = 1000000.0;

// Tells the start of a read and, however the read ends, its end.
class ReadProgressReport {
public:
    explicit ReadProgressReport(CReadProgress* progress) : m_progress(progress)
    {
        if (m_progress)
            m_progress->OnReadStarted();
    }
    ReadProgressReport(const ReadProgressReport&) = delete;
    ReadProgressReport& operator=(const ReadProgressReport&) = delete;
    ~ReadProgressReport()
    {
        if (m_progress)
            m_progress->OnReadEnded();
    }

private:
    CReadProgress* m_progress;
};

} // namespace

CDaltrixDoc::~CDaltrixDoc()
{
    // Members are destroyed in reverse order of declaration, which would release m_arenas before
    // m_objects. Clearing here lets the objects go while their memory still stands.
    DeleteContents();
}

void CDaltrixDoc::DeleteContents()
{
    m_objects.clear();
    m_arenas.clear();
    m_maxNorth = m_minNorth = m_maxEast = m_minEast = 0.0;
    m_declared = {};
    m_editorLines = {};
    m_problems = {};
    m_fileStamp = {};
    m_pSelected = nullptr;
    m_selectedLine = -1;
    CDocument::DeleteContents();
}

void CDaltrixDoc::GetOrigin(double& lat, double& lon) const
{
    lat = m_maxNorth;
    lon = m_minEast;
}

bool CDaltrixDoc::OnOpenDocument(const std::string& path)
{
    DeleteContents();
    CSceneryReader reader(*this, m_readProgress, m_linesPerProgressReport);
    if (!reader.Open(path, m_openError))
        return false;
    m_fileStamp = reader.GetFileStamp();
    // Begun only once the file is open, so a failed open reports no start. The end is told on
    // return, after the views have been updated.
    const ReadProgressReport report(m_readProgress);
    ReadToEndInTwoParts(reader, *this, FindSplit(reader, m_twoPartSize));
    // A failed read keeps what was read so far but is no successful open.
    m_openError = reader.GetReadError();
    if (m_openError)
        return false;
    UpdateAllViews(nullptr, 0);
    return true;
}

bool CDaltrixDoc::Reload()
{
    CDaltrixDoc read;
    read.SetReadProgress(m_readProgress, m_linesPerProgressReport);
    read.SetCollectProblems(m_collectProblems);
    if (!read.OnOpenDocument(GetPathName())) {
        m_openError = read.m_openError;
        return false;
    }
    m_openError.clear();
    // The selection is carried over by number: m_pSelected points to an old object, which after
    // the swap belongs to the local document and is destroyed with it on return.
    const int selectedLine = m_selectedLine;
    SwapContents(read);
    Reselect(selectedLine);
    UpdateAllViews(nullptr, 0);
    return true;
}

void CDaltrixDoc::SwapContents(CDaltrixDoc& other)
{
    // Objects and arenas must change hands together, as the objects live in that memory.
    m_objects.swap(other.m_objects);
    m_arenas.swap(other.m_arenas);
    std::swap(m_maxNorth, other.m_maxNorth);
    std::swap(m_minNorth, other.m_minNorth);
    std::swap(m_maxEast, other.m_maxEast);
    std::swap(m_minEast, other.m_minEast);
    std::swap(m_declared, other.m_declared);
    std::swap(m_linesRead, other.m_linesRead);
    std::swap(m_editorLines, other.m_editorLines);
    std::swap(m_problems, other.m_problems);
    std::swap(m_fileStamp, other.m_fileStamp);
}

void CDaltrixDoc::Reselect(int line)
{
    // The objects lie in the order of their RefPoint lines.
    const auto found = std::ranges::lower_bound(m_objects, line, {},
                                                [](const auto& object) { return object->GetLineNumber(); });
    const bool kept = found != m_objects.end() && (*found)->GetLineNumber() == line;
    m_pSelected = kept ? found->get() : nullptr;
    m_selectedLine = kept ? line : -1;
    if (m_selectionObserver)
        m_selectionObserver->OnSelected(m_selectedLine);
}

CSceneryObject& CDaltrixDoc::AddObject()
{
    if (m_arenas.empty())
        m_arenas.push_back(std::make_unique<ObjectArenas>());
    ObjectArenas& arenas = *m_arenas.back();
    m_objects.push_back(CSceneryObject::CreateInArenas(arenas.objects, arenas.points, arenas.paths));
    // The reference stays valid when m_objects grows, since growth moves only the pointers.
    return *m_objects.back();
}

void CDaltrixDoc::AppendObjectsOf(CDaltrixDoc& rest)
{
    // Room first, so that nothing below can fail with some objects taken and
    // their arenas not.
    m_objects.reserve(m_objects.size() + rest.m_objects.size());
    m_arenas.reserve(m_arenas.size() + rest.m_arenas.size());
    for (auto& arenas : rest.m_arenas)
        m_arenas.push_back(std::move(arenas));
    rest.m_arenas.clear();
    // One read counts on to INT_MAX and stays there.
    const auto after = [this](int line) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(m_linesRead) + line, INT_MAX));
    };
    for (auto& object : rest.m_objects) {
        object->SetLineNumber(after(object->GetLineNumber()));
        m_objects.push_back(std::move(object));
    }
    rest.m_objects.clear();
    m_problems.Append(rest.m_problems, m_editorLines.EditorLine(m_linesRead));
    m_editorLines.Append(rest.m_editorLines, m_linesRead);
    // The count changes last, as every step above needs it as it stood before the join.
    m_linesRead = after(rest.m_linesRead);
}

void CDaltrixDoc::SelectNearest(double lat, double lon)
{
    if (m_objects.empty())
        return;
    const double cosLat = std::cos(lat);
    double best = kNoDistance;
    for (const auto& object : m_objects) {
        // An object that cannot come nearer than the best so far could only tie.
        if (object->DistanceSquaredLowerBound(lat, lon, cosLat) >= best)
            continue;
        const double d = object->DistanceSquared(lat, lon, cosLat);
        // Of two objects equally near, the first stays selected. When none is near enough the
        // former selection remains, and the observer is told its line again.
        if (d < best) {
            m_pSelected = object.get();
            m_selectedLine = object->GetLineNumber();
            best = d;
        }
    }
    if (m_selectionObserver)
        m_selectionObserver->OnSelected(m_selectedLine);
}

const CSceneryObject* CDaltrixDoc::SelectLine(int line)
{
    // The objects stand in the order of their RefPoint lines, which the reader
    // numbers upwards.
    const auto after = std::ranges::upper_bound(m_objects, line, {},
                                                [](const auto& object) { return object->GetLineNumber(); });
    if (after == m_objects.begin())
        return nullptr;
    m_pSelected = std::prev(after)->get();
    m_selectedLine = m_pSelected->GetLineNumber();
    if (m_selectionObserver)
        m_selectionObserver->OnSelected(m_selectedLine);
    return m_pSelected;
}
