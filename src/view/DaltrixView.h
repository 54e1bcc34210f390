#pragma once

#include "View.h"

class CCmdUI;
class CDaltrixDoc;
class CPointerObserver;

// The map view: a north-up plan of the document. Its client area's top-left pixel
// lies at (m_originLat, m_originLon), and a pixel stands for m_metresPerPixel
// metres across and down alike. In zoom mode a left click zooms in and a right
// click zooms out about the clicked point; in select mode a left click selects
// the nearest drawing and a right click re-centres.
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

    double m_originLat = 0.0;
    double m_originLon = 0.0;
    double m_metresPerPixel = 1000.0;
    int m_zoomMode = 1;

protected:
    void OnLButtonDown(unsigned int flags, QPoint point) override;
    void OnRButtonDown(unsigned int flags, QPoint point) override;
    void OnMouseMove(unsigned int flags, QPoint point) override;

private:
    // The ground position of a client pixel at the current placement.
    void PixelToGeo(int x, int y, double& lat, double& lon) const;

    CPointerObserver* m_pointerObserver = nullptr;
};
