#pragma once

#include "MapPlacement.h"
#include "View.h"
#include "WheelNotches.h"

class CCmdUI;
class CDaltrixDoc;
class CPointerObserver;

// The map view: a north-up plan of the document, placed on the client area by
// m_placement, with a scale bar at the bottom left on the screen. In zoom mode a
// left click zooms in and a right click zooms out about the clicked point; in
// select mode a left click selects the nearest drawing and a right click
// re-centres, and a double click selects and opens the block in the user's
// editor. In both modes the wheel zooms about the pointer, a drag with the
// middle button moves the map with the pointer, the arrow keys move it by a
// quarter of the view and +, = and - zoom about the centre.
class CDaltrixView : public CView {
    Q_OBJECT
public:
    explicit CDaltrixView(QWidget* parent = nullptr);

    CDaltrixDoc* GetDocument() const;
    void SetPointerObserver(CPointerObserver* observer) { m_pointerObserver = observer; }

    // Places the document's declared north-west corner at the top-left pixel; the
    // scale and the mode stay as the user left them.
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    void OnZoomMode();
    void OnUpdateZoomMode(CCmdUI* cmdUI);

    // Shows the whole drawing: the smallest scale of the ladder at which every
    // vertex falls within the view, the drawing centred. A document without
    // vertices shows its declared extent; one without either stays as it is.
    void OnViewWholeDrawing();

    // Moves the ground point under the pixel to the centre at the new scale.
    void ZoomAt(int x, int y, double metresPerPixel);
    // Selects the drawing nearest the ground point under the pixel.
    void SelectAt(int x, int y);
    // Selects the block that holds the line and centres its drawing, at the
    // present scale or, when it is larger than the view, at the smallest scale of
    // the ladder that shows it whole. False when the line comes before the first
    // RefPoint line: then nothing changes.
    bool GoToLine(int line);

    CMapPlacement m_placement;
    int m_zoomMode = 1;

protected:
    void OnLButtonDown(unsigned int flags, QPoint point) override;
    void OnLButtonDblClk(unsigned int flags, QPoint point) override;
    void OnRButtonDown(unsigned int flags, QPoint point) override;
    void OnMButtonDown(unsigned int flags, QPoint point) override;
    void OnMButtonUp(unsigned int flags, QPoint point) override;
    void OnMouseMove(unsigned int flags, QPoint point) override;
    void OnMouseWheel(unsigned int flags, int delta, QPoint point) override;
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

    CPointerObserver* m_pointerObserver = nullptr;
    CWheelNotches m_wheelNotches;
    // The pixel of the drag's last move; while the view holds the capture the
    // middle button drags the map.
    QPoint m_dragFrom;
};
