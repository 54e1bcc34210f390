#pragma once

#include <cstddef>
#include <string>

#include "model/scenery/KeyedTexts.h"

// Why a reference layer cannot be opened or drawn.
enum class LayerProblem {
    Unreadable,
    NoGeoreferencing,
    NoReferenceSystem,
    ReferenceSystemNotTaken,
    CornersNotTaken,
    TooManyVertices,
    ShapesUnreadable,
    PixelsUnreadable,
    NeedsOverviews,
};
inline constexpr std::size_t kLayerProblems = 9;

// A text for each problem; %1 stands for the reason's figure.
using LayerProblemTexts = KeyedTexts<LayerProblem, kLayerProblems>;

// The problem, what it is about (the file's path or name, in its visible form)
// and GDAL's own text when GDAL gave one, which is told in place of ours.
struct LayerReason {
    LayerProblem problem = LayerProblem::Unreadable;
    std::string subject;
    std::string gdalText;
    std::string figure;
};

// The problems told in English, as daltrix-render tells them.
const LayerProblemTexts& EnglishLayerProblems();

// "subject: text", the problem's text taken from the table.
std::string TellLayerReason(const LayerReason& reason, const LayerProblemTexts& texts);
