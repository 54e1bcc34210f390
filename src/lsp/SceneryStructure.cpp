/*
 * Walks a text line by line and records its blocks, its numbered point lines and the point numbers
 * used in commands and index lists. StructureOf is a small state machine: command lines open a
 * point or index block, and the lines after it are taken as points or numbers until the block
 * closes. LineWalk supplies the lines and turns tokens back into byte offsets. As everything is
 * appended in text order, later lookups can search the numbers by offset.
 */
#include "lsp/SceneryStructure.h"

#include "model/format/CommandWord.h"
#include "model/format/NumberGrammar.h"
#include "model/format/NumberText.h"
#include "model/reading/Tokenizer.h"

namespace {

// The text's lines one after another, each without its line feed.
class LineWalk {
public:
    explicit LineWalk(std::string_view text) : m_text(text) {}
    bool Next()
    {
        // A line feed at the very end opens no further line: "a\n" gives one line and "a\nb" two.
        // An empty text still gives one empty line, and a last line without a line feed sets
        // m_next past the end to stop the walk.
        if (m_next > m_text.size() || (m_next == m_text.size() && m_next > 0 && m_text[m_next - 1] == '\n'))
            return false;
        const std::size_t end = m_text.find('\n', m_next);
        m_line = {m_next, end == std::string_view::npos ? m_text.size() : end};
        m_next = end == std::string_view::npos ? m_text.size() + 1 : end + 1;
        return true;
    }
    ByteSpan Line() const { return m_line; }
    // The line as the reader takes it: a carriage return before the line feed
    // is part of the line end.
    std::string_view Text() const
    {
        std::string_view line = m_text.substr(m_line.start, m_line.end - m_line.start);
        if (!line.empty() && line.back() == '\r' && m_line.end < m_text.size())
            line.remove_suffix(1);
        return line;
    }
    // The token's place in the text.
    ByteSpan Of(std::string_view token) const
    {
        // The token must be a view into m_text itself, not a copy, as its place is the distance
        // between the two pointers.
        const auto start = static_cast<std::size_t>(token.data() - m_text.data());
        return {start, start + token.size()};
    }

private:
    std::string_view m_text;
    std::size_t m_next = 0;
    ByteSpan m_line;
};

} // namespace

SceneryStructure StructureOf(std::string_view text)
{
    // A Ctrl-Z ends the data, as it ends the reading.
    text = text.substr(0, text.find('\x1a'));
    SceneryStructure structure;
    LineWalk lines(text);
    CTokenTable tokens;
    enum class State { Commands, Points, Index } state = State::Commands;
    // The point block in force in the current RefPoint block; -1 for none.
    int table = -1;
    long long nextNumber = 0;
    while (lines.Next()) {
        const ByteSpan line = lines.Line();
        const int count = Tokenize(lines.Text(), tokens, CTokenTable::kCapacity);
        RefPointBlock* block = structure.blocks.empty() ? nullptr : &structure.blocks.back();
        // Command words count only between blocks; inside a point block even a line that starts
        // with one is taken as a point.
        const Command command = state == State::Commands && count > 0 ? CommandOf(tokens[0]) : Command::None;
        if (command == Command::RefPoint) {
            structure.blocks.push_back({line, line, {}});
            // A new RefPoint block starts without points, so numbers before its first point block
            // get -1.
            table = -1;
            continue;
        }
        // Every other line goes on the block it stands in.
        if (block) {
            // The state is still that of the block when its closing line comes, so that line is
            // taken into the inner span too.
            block->span.end = line.end;
            if (state != State::Commands && !block->inner.empty())
                block->inner.back().span.end = line.end;
        }
        switch (state) {
        case State::Points:
            if (count > 0 && tokens[0] == "/")
                state = State::Commands;
            else if (count > 0)
                structure.pointBlocks.back().points.push_back({line, nextNumber++});
            // Blank lines do not stretch the point block, though they do stretch the inner block
            // above.
            if (count > 0)
                structure.pointBlocks.back().span.end = line.end;
            continue;
        case State::Index:
            for (int i = 0; i < count; ++i) {
                // The first word that does not begin with a digit, such as the closing /, ends the
                // index, and the rest of its line is passed over.
                if (!number_grammar::IsDigit(tokens[i].front())) {
                    state = State::Commands;
                    break;
                }
                structure.numbers.push_back({lines.Of(tokens[i]), ReadInteger(tokens[i]), table});
            }
            continue;
        case State::Commands:
            break;
        }
        if (command == Command::Points || command == Command::Polygon) {
            if (block)
                block->inner.push_back({command == Command::Points, line, line});
            state = command == Command::Points ? State::Points : State::Index;
            if (command == Command::Points) {
                structure.pointBlocks.push_back({line, {}});
                // The command gives the first point's number and each point line takes the next:
                // from 5, three lines get 5, 6 and 7.
                nextNumber = ReadInteger(tokens[1]);
                // Outside a RefPoint block the points are recorded, but no number can refer to
                // them.
                table = block ? static_cast<int>(structure.pointBlocks.size()) - 1 : -1;
            }
        } else if ((command == Command::MoveToPt || command == Command::DrawToPt) && block && count > 1) {
            structure.numbers.push_back({lines.Of(tokens[1]), ReadInteger(tokens[1]), table});
        }
    }
    return structure;
}
