/*
 * Turns a LayerReason into one line of text, taking the wording from a table that the caller
 * passes in, so the same reason can be told from another table than the English one here.
 */
#include "layers/LayerReason.h"

namespace {

constexpr LayerProblemTexts kEnglish = {{
    {LayerProblem::Unreadable, "GDAL cannot read it"},
    {LayerProblem::NoGeoreferencing, "it has no georeferencing"},
    {LayerProblem::NoReferenceSystem, "it has no reference system"},
    {LayerProblem::ReferenceSystemNotTaken, "its reference system cannot be taken to latitude and longitude"},
    {LayerProblem::CornersNotTaken, "its corners cannot be taken to latitude and longitude"},
    {LayerProblem::TooManyVertices, "it holds more than %1 vertices"},
    {LayerProblem::ShapesUnreadable, "it cannot be read"},
    {LayerProblem::PixelsUnreadable, "its pixels cannot be read"},
    {LayerProblem::NeedsOverviews,
     "too many of its pixels lie in view at this scale: it needs overviews (gdaladdo builds them)"},
}};
static_assert(InKeyOrder(kEnglish), "a text for each problem, in the order of LayerProblem");

} // namespace

const LayerProblemTexts& EnglishLayerProblems()
{
    return kEnglish;
}

std::string TellLayerReason(const LayerReason& reason, const LayerProblemTexts& texts)
{
    // GDAL's text goes out as it stands; a %1 is looked for only in the table's text.
    // TooManyVertices with the figure 50000000 gives "it holds more than 50000000 vertices" after
    // the subject.
    std::string text = reason.gdalText;
    if (text.empty()) {
        text = TextOf(texts, reason.problem);
        if (const std::size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, reason.figure);
    }
    return reason.subject + ": " + text;
}
