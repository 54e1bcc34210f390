#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <optional>
#include <vector>

#include "map/MapDrawing.h"
#include "map/MapPlacement.h"

class CDC;

// The reference layers of the screen, drawn off the window's thread into a
// picture for one placement and size, so that no repaint waits for a slow
// raster: the window draws the picture that is ready, moved and scaled to the
// placement it shows, and the scenery over it at once. A placement asked for
// while a picture is drawn waits for that one to end and is drawn next; the
// placements asked for in between are skipped, their pictures never drawn.
class CLayerPicture : public QObject {
    Q_OBJECT
public:
    CLayerPicture();
    ~CLayerPicture() override;

    // The layers to draw from now on. A picture being drawn of the layers
    // before is waited for, as their owner may be about to let them go.
    void SetLayers(std::vector<LayerDrawing> layers);
    // The picture for the placement and the size, when it is not the one
    // ready or being drawn.
    void Request(const CMapPlacement& placement, CSize size);
    // Lays the picture that is ready onto the device context that shows the
    // placement; nothing when there is none, or when it lies too far off.
    void DrawOn(CDC& dc, const CMapPlacement& shown, CSize size) const;

signals:
    // A picture is ready to be shown.
    void Ready();

private:
    struct Frame {
        CMapPlacement placement;
        CSize size;
        bool operator==(const Frame& other) const
        {
            return placement == other.placement && size.cx == other.size.cx && size.cy == other.size.cy;
        }
    };

    void Start(const Frame& frame);
    void Finished();

    std::vector<LayerDrawing> m_layers;
    QFutureWatcher<QImage> m_drawing;
    Frame m_drawn{};
    std::optional<Frame> m_next;
    QImage m_picture;
    Frame m_pictured{};
};
