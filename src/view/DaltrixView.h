#pragma once

#include <vector>

#include "framework/qt/View.h"
#include "map/MapDrawing.h"
#include "map/MapPlacement.h"
#include "map/MeasureLine.h"
#include "map/PlacementHistory.h"
#include "view/LayerPicture.h"
#include "view/WheelNotches.h"

class CCmdUI;
class CDaltrixDoc;
class CMeasureObserver;
class CPointerObserver;

// The map view: a north-up plan of the document, placed on the client area by
// m_placement, with a scale bar at the bottom left on the screen. In zoom mode a
// left click zooms in and a right click zooms out about the clicked point; in
// select mode a left click selects the nearest drawing and a right click
// re-centres, and a double click selects and opens the block in the user's
// editor. In both modes the wheel zooms about the pointer, a drag with the
// middle button moves the map with the pointer, the arrow keys move it by a
// quarter of the view and +, = and - zoom about the centre.
//
// In measure mode, over either of the other two, a left click adds a point to the
// measuring line and a right click or Esc ends it; the next left click starts a
// new one. The line shows only on the screen, over the map.
//
// Every placement the user moves the map to is a step of the history, which the
// back and forward commands and the mouse's side buttons step through.
class CDaltrixView : public CView {
    Q_OBJECT
public:
    explicit CDaltrixView(QWidget* parent = nullptr);

    CDaltrixDoc* GetDocument() const;
    void SetPointerObserver(CPointerObserver* observer) { m_pointerObserver = observer; }
    void SetMeasureObserver(CMeasureObserver* observer) { m_measureObserver = observer; }
    // The reference layers drawn under the document's objects, the lowest
    // first; their owner keeps them until the view is given others. The screen
    // shows them once they are drawn, off the window's thread (see
    // CLayerPicture); a printed page waits for them.
    void SetLayers(std::vector<LayerDrawing> layers);
    const std::vector<LayerDrawing>& GetLayers() const { return m_layers; }
    // Shows the whole of a layer's extent, a step of the history; Home keeps
    // showing the document's own.
    void ShowLayerExtent(const GeoBounds& extent);

    // Places the document's declared north-west corner at the top-left pixel; the
    // scale and the mode stay as the user left them. The history starts anew and
    // the measuring line goes.
    void OnInitialUpdate() override;
    // Shows the whole drawing as the start of the history, as an open that ends
    // as Home does.
    void ShowWholeDrawingAsOpened();
    void OnDraw(CDC* dc) override;

    // Switches between zoom and select mode, and ends measure mode.
    void OnZoomMode();
    void OnUpdateZoomMode(CCmdUI* cmdUI);

    // Starts measure mode, or ends it and its line.
    void OnMeasureMode();
    void OnUpdateMeasureMode(CCmdUI* cmdUI);
    bool IsMeasuring() const { return m_measuring; }
    const CMeasureLine& GetMeasureLine() const { return m_measureLine; }

    // One step back or forward in the history of placements.
    void OnViewBack();
    void OnUpdateViewBack(CCmdUI* cmdUI);
    void OnViewForward();
    void OnUpdateViewForward(CCmdUI* cmdUI);

    // Tells the pointer observer the ground under the pointer at the present
    // placement, when the pointer is over the view; the map may have moved under
    // a pointer at rest.
    void ReportPointerAtRest();

    // Shows the whole drawing: the smallest scale of the ladder at which every
    // vertex falls within the view, the drawing centred. A document without
    // vertices shows its declared extent; one without either stays as it is.
    void OnViewWholeDrawing();

    // Moves the ground point under the pixel to the centre at the new scale.
    void ZoomAt(int x, int y, double metresPerPixel);
    // Selects the drawing nearest the ground point under the pixel.
    void SelectAt(int x, int y);
    // Selects the block that holds the line and centres its drawing at the
    // smallest scale of the ladder that shows it whole; a block that draws
    // nothing is centred at its reference point at the present scale. False when
    // the line comes before the first RefPoint line: then nothing changes.
    bool GoToLine(int line);

    // Where the map lies on the client area; set, it repaints the map there.
    const CMapPlacement& GetPlacement() const { return m_placement; }
    void SetPlacement(const CMapPlacement& placement);
    // Non-zero in zoom mode, 0 in select mode.
    int GetZoomMode() const { return m_zoomMode; }

protected:
    void OnLButtonDown(unsigned int flags, QPoint point) override;
    void OnLButtonDblClk(unsigned int flags, QPoint point) override;
    void OnRButtonDown(unsigned int flags, QPoint point) override;
    void OnMButtonDown(unsigned int flags, QPoint point) override;
    void OnMButtonUp(unsigned int flags, QPoint point) override;
    void OnMouseMove(unsigned int flags, QPoint point) override;
    void OnMouseWheel(unsigned int flags, int delta, QPoint point) override;
    void OnXButtonDown(unsigned int flags, unsigned int button, QPoint point) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CSize ClientSize() const { return {width(), height()}; }
    void ReportPointer(QPoint point);
    // Zooms one step of the ladder, finer or coarser, about a point of the view;
    // at the end of the ladder nothing moves.
    void ZoomStepAbout(bool finer, double x, double y);
    // Moves the map by dx and dy pixels.
    void MoveMap(int dx, int dy);
    void EndDrag();
    // The placement has been moved by the user: a step of the history.
    void RecordStep() { m_history.Record(m_placement); }
    void ShowPlacement(const CMapPlacement& placement);
    void AddMeasurePoint(QPoint point);
    void EndMeasureLine();
    void ReportMeasure();
    // The measuring line and its points, on the screen's map.

    CMapPlacement m_placement;
    std::vector<LayerDrawing> m_layers;
    CLayerPicture m_layerPicture;
    int m_zoomMode = 1;
    CPointerObserver* m_pointerObserver = nullptr;
    CMeasureObserver* m_measureObserver = nullptr;
    CWheelNotches m_wheelNotches;
    // The pixel of the drag's last move; while the view holds the capture the
    // middle button drags the map.
    QPoint m_dragFrom;
    // The pixel of the pointer's last move over the view.
    QPoint m_pointer;
    CPlacementHistory m_history;
    bool m_measuring = false;
    CMeasureLine m_measureLine;
    // The line is ended: the next point starts a new one.
    bool m_measureLineEnded = false;
};
