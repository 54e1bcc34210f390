/*
 * Answers a hover request with Markdown and the range of the word it explains. A point number is
 * looked for first, in the document's structure; failing that, the line around the offset is cut
 * into words and its first word decides the command. The word under the offset is then explained
 * by its place: the command itself lists its operands, an angle operand is shown in decimal
 * degrees, and other words give null.
 */
#include "lsp/Hover.h"

#include <charconv>
#include <string>

#include "lsp/ProtocolValues.h"
#include "model/format/AngleGrammar.h"
#include "model/format/CommandOperands.h"
#include "model/format/NumberText.h"
#include "model/reading/Tokenizer.h"
#include "model/scenery/EnglishProblemTexts.h"
#include "model/scenery/Geo.h"

namespace {

// The shortest decimal that reads back as the same double: every digit the
// value holds and no more.
std::string Decimal(double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code need not be looked at.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

// What the words of each kind are read as, and in which unit.
std::string UnitOf(OperandKind kind, OperandName name)
{
    switch (kind) {
    case OperandKind::Latitude:
    case OperandKind::Longitude:
        return "an angle, such as N35d40m12.3s";
    case OperandKind::Scale:
        return "a real number: the metres of one unit of the block's numbers";
    case OperandKind::Real:
        return "a real number of degrees, clockwise";
    case OperandKind::Integer:
        if (name == OperandName::FirstPoint || name == OperandName::Point)
            return "a whole number: a point's number";
        return "a whole number of the block's units (metres at scale 1)";
    }
    return {};
}

std::string CommandHover(Command command, std::string_view word)
{
    std::string text = "`" + CommandForm(command, word, EnglishOperandNames()) + "`";
    // Counts the operands written: the first is set off by a blank line so that the list stands
    // apart from the form, and a count still at 0 means that the command reads none.
    int position = 0;
    for (const Operand& operand : OperandsRead(command)) {
        text += position++ == 0 ? "\n\n" : "\n";
        // Position 0 is the command word itself, so the operand at position 1 is shown as word 2.
        text += "- word " + std::to_string(operand.position + 1) + ", "
            + std::string(TextOf(EnglishOperandNames(), operand.name)) + ": " + UnitOf(operand.kind, operand.name);
    }
    if (position == 0)
        text += "\n\nreads no operands";
    return text;
}

// Whether the angle's minutes or seconds are 60 or more, which the reading
// carries into the part above.
bool NeedsCarrying(std::string_view word)
{
    // Minutes or seconds that the angle leaves out need no carrying; 75 minutes do, being one
    // degree and 15 minutes.
    const AngleWord angle = CutAngle(word);
    return (angle.minutes && ReadInteger(*angle.minutes) >= 60) || (angle.seconds && ReadReal(*angle.seconds) >= 60);
}

std::string AngleHover(std::string_view word, bool latitude)
{
    const double radians = DmsToRadians(word);
    std::string text = "`" + std::string(word) + "` reads as " + Decimal(radians / geo::kDegreesToRadians) + "°";
    if (NeedsCarrying(word))
        text += ", carried: `" + CarriedDms(radians, latitude) + "`";
    return text;
}

std::string PointHover(const DocumentView& document, const PointNumber& number)
{
    const std::string name = "point " + std::to_string(number.number);
    if (number.block < 0)
        return "no " + name + ": no point block comes before it in this RefPoint block";
    const PointBlock& block = document.structure.pointBlocks[static_cast<std::size_t>(number.block)];
    const TextPosition blockLine = document.positions.PositionOf(block.span.start);
    const PointLine* point = NamedPoint(document.structure, number);
    if (!point) {
        // A block without points is told apart because front() and back() must not be called on an
        // empty list.
        if (block.points.empty())
            return "no " + name + ": the point block of line " + std::to_string(blockLine.line + 1)
                + " holds no points";
        return "no " + name + ": the point block of line " + std::to_string(blockLine.line + 1) + " holds points "
            + std::to_string(block.points.front().number) + " to " + std::to_string(block.points.back().number);
    }
    CTokenTable tokens;
    // The line's first three words are east, up and north, in that order.
    Tokenize(document.text.substr(point->line.start, point->line.end - point->line.start), tokens, 3);
    return name + ": line " + std::to_string(document.positions.PositionOf(point->line.start).line + 1) + ", east "
        + Decimal(ReadReal(tokens[0])) + ", up " + Decimal(ReadReal(tokens[1])) + ", north "
        + Decimal(ReadReal(tokens[2]));
}

nlohmann::json Markdown(const DocumentView& document, std::string text, ByteSpan word)
{
    return {{"contents", {{"kind", "markdown"}, {"value", std::move(text)}}},
            {"range", RangeJson(document.positions, word.start, word.end)}};
}

} // namespace

nlohmann::json HoverAt(const DocumentView& document, std::size_t offset)
{
    // This comes before the look at operands because a point number is an integer operand, for
    // which the steps below give null.
    if (const PointNumber* number = PointNumberAt(document.structure, offset))
        return Markdown(document, PointHover(document, *number), number->word);
    // Offset 0 is taken apart because offset - 1 would wrap round to the largest value and search
    // the whole text. With no line feed before the offset, rfind gives npos, and npos + 1 wraps to
    // 0, the text's start.
    const std::size_t lineStart = offset == 0 ? 0 : document.text.rfind('\n', offset - 1) + 1;
    const std::size_t lineFeed = document.text.find('\n', lineStart);
    const std::size_t lineEnd = lineFeed == std::string_view::npos ? document.text.size() : lineFeed;
    // The lines of a point block are points, whatever their words.
    for (const PointBlock& block : document.structure.pointBlocks)
        if (lineStart > block.span.start && lineStart <= block.span.end)
            return nullptr;
    CTokenTable tokens;
    const int count = Tokenize(document.text.substr(lineStart, lineEnd - lineStart), tokens, 8);
    const Command command = count > 0 ? CommandOf(tokens[0]) : Command::None;
    if (command == Command::None)
        return nullptr;
    for (int i = 0; i < count; ++i) {
        // The words are views into the document's text, so the distance between the pointers is
        // the word's byte offset.
        const auto start = static_cast<std::size_t>(tokens[i].data() - document.text.data());
        const ByteSpan word{start, start + tokens[i].size()};
        if (!word.Holds(offset))
            continue;
        if (i == 0)
            return Markdown(document, CommandHover(command, tokens[0]), word);
        for (const Operand& operand : OperandsRead(command))
            if (operand.position == i
                && (operand.kind == OperandKind::Latitude || operand.kind == OperandKind::Longitude))
                return Markdown(document, AngleHover(tokens[i], operand.kind == OperandKind::Latitude), word);
        return nullptr;
    }
    return nullptr;
}
