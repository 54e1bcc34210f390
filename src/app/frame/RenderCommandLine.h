#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "framework/core/DC.h"
#include "map/MapDrawing.h"
#include "map/MapPlacement.h"

class CDaltrixDoc;

// The daltrix-render command that draws the map as the window shows it: the
// document's file at the window's placement and size, with its selection and
// the scale bar over the reference layers shown, into a PNG named after the file in the working folder. Written
// for a POSIX shell: every argument that a shell would change is quoted.
QString RenderCommandLine(const CDaltrixDoc& doc, const CMapPlacement& placement, CSize size,
                          std::span<const LayerDrawing> layers);

// The argument as one word of a POSIX shell: as it is when it holds only
// characters that no shell changes, otherwise in single quotes, with each single
// quote written as '\''.
QString ShellQuoted(const QString& argument);
