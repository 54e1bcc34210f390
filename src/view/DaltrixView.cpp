#include "DaltrixView.h"

#include "CmdUI.h"
#include "DaltrixDoc.h"
#include "DaltrixIds.h"
#include "FrameworkIds.h"
#include "Geo.h"
#include "PointerObserver.h"

CDaltrixView::CDaltrixView(QWidget* parent) : CView(parent)
{
    MapUpdate(ID_ZOOM_MODE, [this](CCmdUI* cmdUI) { OnUpdateZoomMode(cmdUI); });
    MapCommand(ID_ZOOM_MODE, [this] { OnZoomMode(); });
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
}

CDaltrixDoc* CDaltrixView::GetDocument() const
{
    return static_cast<CDaltrixDoc*>(CView::GetDocument());
}

void CDaltrixView::OnInitialUpdate()
{
    GetDocument()->GetOrigin(m_placement.m_originLat, m_placement.m_originLon);
    CView::OnInitialUpdate();
}

void CDaltrixView::OnDraw(CDC* dc)
{
    if (const CDaltrixDoc* doc = GetDocument())
        doc->Draw(dc, m_placement.m_originLat, m_placement.m_originLon, m_placement.m_metresPerPixel);
}

void CDaltrixView::OnZoomMode()
{
    m_zoomMode = m_zoomMode == 0 ? 1 : 0;
}

void CDaltrixView::OnUpdateZoomMode(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_zoomMode != 0 ? 1 : 0);
}

void CDaltrixView::OnLButtonDown(unsigned int, QPoint point)
{
    if (m_zoomMode == 0) {
        SelectAt(point.x(), point.y());
        return;
    }
    ZoomAt(point.x(), point.y(), m_placement.FinerScale());
}

void CDaltrixView::OnRButtonDown(unsigned int, QPoint point)
{
    if (m_zoomMode == 0) {
        ZoomAt(point.x(), point.y(), m_placement.m_metresPerPixel);
        return;
    }
    ZoomAt(point.x(), point.y(), m_placement.CoarserScale());
}

void CDaltrixView::OnMouseMove(unsigned int, QPoint point)
{
    const GeoPosition position = m_placement.PixelToGeo(point.x(), point.y());
    if (m_pointerObserver)
        m_pointerObserver->OnPointerMoved(position.lat, position.lon);
}

void CDaltrixView::ZoomAt(int x, int y, double metresPerPixel)
{
    m_placement.ZoomAt(x, y, {width(), height()}, metresPerPixel);
    update();
}

void CDaltrixView::SelectAt(int x, int y)
{
    const GeoPosition clicked = m_placement.PixelToGeo(x, y);
    GetDocument()->SelectNearest(clicked.lat, clicked.lon);
    update();
}
