/*
 * Turns a scenery text file into a PlainDocument in one pass. Read takes a line, splits it into
 * tokens and acts on the first one; a RefPoint line starts an object, and the drawing commands
 * after it add to that object until the next RefPoint. Point blocks and polygon lists span several
 * lines, so their own loops read on from the same file and hand back once the block has ended. All
 * of them share the line buffer, the tokens and the line count, so a token is good only until the
 * next line is read.
 */
#include "tests/support/PlainReader.h"

#include <string_view>

#include "model/format/NumberText.h"
#include "model/reading/SceneryTextFile.h"
#include "model/scenery/Geo.h"

namespace {

class PlainReader {
public:
    bool Open(const std::string& path)
    {
        std::error_code error;
        return m_file.Open(path, error);
    }

    PlainDocument Read()
    {
        CSceneryObject* current = nullptr;
        while (ReadLine(256)) {
            // A blank line has been counted by now, which keeps the line numbers of later objects
            // in step with the file.
            if (Split(20) == 0)
                continue;
            const std::string_view word = Token(0);
            if (word == "MaxNorth") {
                m_doc.maxNorth = DmsToRadians(Token(1));
            } else if (word == "MinNorth") {
                m_doc.minNorth = DmsToRadians(Token(1));
            } else if (word == "MaxEast") {
                m_doc.maxEast = DmsToRadians(Token(1));
            } else if (word == "MinEast") {
                m_doc.minEast = DmsToRadians(Token(1));
            } else if (word.starts_with("RefPoint")) {
                auto object = std::make_unique<CSceneryObject>();
                object->SetReference(Token(1), Token(2));
                object->SetScale(Real(4));
                // The count already includes this line, so a RefPoint on the third line read gets
                // number 3.
                object->SetLineNumber(m_doc.linesRead);
                current = object.get();
                m_doc.objects.push_back(std::move(object));
            } else if (word == "Points" || word == "VecPoints") {
                if (current)
                    current->SetPointBase(Integer(1));
                // Called even with no object yet: the block's lines have to be consumed, or they
                // would be taken for commands.
                ReadPoints(current);
            } else if (word == "3DPoly" || word == "ShadedPoly") {
                ReadPolygon(current);
            } else if (!current) {
                // The branches below use the object without a test, so commands ahead of the first
                // RefPoint stop here.
                continue;
            } else if (word == "RotatedCall") {
                current->SetRotation(Real(3));
            } else if (word == "Building") {
                // Whole-number halves: a width of 15 gives 7, so the outline runs from -7 to 7 and
                // is 14 wide.
                const int hw = Integer(5) / 2;
                const int hd = Integer(6) / 2;
                current->MoveTo(-hw, -hd, 0);
                current->DrawTo(-hw, hd, 0);
                current->DrawTo(hw, hd, 0);
                current->DrawTo(hw, -hd, 0);
                current->DrawTo(-hw, -hd, 0);
            } else if (word == "MoveToPt") {
                current->MoveToPt(Integer(1));
            } else if (word == "DrawToPt") {
                current->DrawToPt(Integer(1));
            } else if (word == "MoveTo") {
                // The file puts the altitude second and the object takes it last, hence the order
                // 1, 3, 2.
                current->MoveTo(Integer(1), Integer(3), Integer(2));
            } else if (word == "DrawTo" || word == "LineTo") {
                current->DrawTo(Integer(1), Integer(3), Integer(2));
            } else if (word == "DotLine") {
                current->MoveTo(Integer(1), Integer(3), Integer(2));
                current->DrawTo(Integer(4), Integer(6), Integer(5));
            }
        }
        // The document is moved out, so a reader serves for one Read.
        return std::move(m_doc);
    }

private:
    bool ReadLine(int maxCount)
    {
        if (m_file.ReadString(m_line, maxCount) == 0)
            return false;
        ++m_doc.linesRead;
        return true;
    }

    int Split(int maxTokens)
    {
        m_tokens.clear();
        const auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
        const char* p = m_line;
        // Tokens past the limit are dropped without notice; runs of separators count as one, so no
        // token is ever empty.
        while (static_cast<int>(m_tokens.size()) < maxTokens) {
            while (isSeparator(*p))
                ++p;
            if (*p == '\0')
                break;
            const char* start = p;
            while (*p != '\0' && !isSeparator(*p))
                ++p;
            m_tokens.emplace_back(start, static_cast<std::size_t>(p - start));
        }
        return static_cast<int>(m_tokens.size());
    }

    // A token the line lacks reads as empty text, so short lines need no check of their own in the
    // commands.
    std::string_view Token(int i) const { return i < static_cast<int>(m_tokens.size()) ? m_tokens[i] : ""; }
    int Integer(int i) const { return ReadIntegerInGeneral(Token(i)); }
    double Real(int i) const { return ReadRealInGeneral(Token(i)); }

    void ReadPoints(CSceneryObject* object)
    {
        if (object)
            object->ClearPoints();
        while (ReadLine(256)) {
            if (Split(5) == 0)
                continue;
            // Only a lone slash as first token ends the block; without one it runs to the end of
            // the file.
            if (Token(0) == "/")
                return;
            if (object)
                object->AddPoint(Real(0), Real(2), Real(1));
        }
    }

    void ReadPolygon(CSceneryObject* object)
    {
        bool first = true;
        int firstIndex = -1;
        bool ended = false;
        while (!ended && ReadLine(1024)) {
            const int count = Split(512);
            for (int i = 0; i < count; ++i) {
                // The first token that does not start with a digit ends the list, be it a slash, a
                // minus sign or a word. The rest of that line is spent with it and is not read as
                // a command.
                const char c = Token(i).front();
                if (c < '0' || c > '9') {
                    ended = true;
                    break;
                }
                const int index = Integer(i);
                if (!object)
                    continue;
                if (first) {
                    firstIndex = index;
                    first = false;
                    object->MoveToPt(index);
                } else {
                    object->DrawToPt(index);
                }
            }
        }
        // Closes the outline: the list 0 1 2 / moves to 0, then draws to 1, 2 and 0. With no index
        // read, firstIndex is still -1 and nothing is drawn.
        if (object && firstIndex >= 0)
            object->DrawToPt(firstIndex);
    }

    CSceneryTextFile m_file;
    char m_line[1024] = {};
    std::vector<std::string_view> m_tokens;
    PlainDocument m_doc;
};

} // namespace

std::optional<PlainDocument> PlainRead(const std::string& path)
{
    PlainReader reader;
    if (!reader.Open(path))
        return std::nullopt;
    return reader.Read();
}
