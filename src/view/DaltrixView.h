#pragma once

#include "MapPlacement.h"
#include "View.h"

class CCmdUI;
class CDaltrixDoc;
class CPointerObserver;

// The map view: a north-up plan of the document, placed on the client area by
// m_placement. In zoom mode a left click zooms in and a right click zooms out
// about the clicked point; in select mode a left click selects the nearest
// drawing and a right click re-centres.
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

    // Moves the ground point under the pixel to the centre at the new scale.
    void ZoomAt(int x, int y, double metresPerPixel);
    // Selects the drawing nearest the ground point under the pixel.
    void SelectAt(int x, int y);

    CMapPlacement m_placement;
    int m_zoomMode = 1;

protected:
    void OnLButtonDown(unsigned int flags, QPoint point) override;
    void OnRButtonDown(unsigned int flags, QPoint point) override;
    void OnMouseMove(unsigned int flags, QPoint point) override;

private:
    CPointerObserver* m_pointerObserver = nullptr;
};
