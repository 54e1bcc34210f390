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
    GetDocument()->GetOrigin(m_originLat, m_originLon);
    CView::OnInitialUpdate();
}

void CDaltrixView::OnDraw(CDC* dc)
{
    if (const CDaltrixDoc* doc = GetDocument())
        doc->Draw(dc, m_originLat, m_originLon, m_metresPerPixel);
}

void CDaltrixView::OnZoomMode()
{
    m_zoomMode = m_zoomMode == 0 ? 1 : 0;
}

void CDaltrixView::OnUpdateZoomMode(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_zoomMode != 0 ? 1 : 0);
}

void CDaltrixView::PixelToGeo(int x, int y, double& lat, double& lon) const
{
    OffsetToGeo(m_originLat, m_originLon, -y * m_metresPerPixel, x * m_metresPerPixel, lat, lon);
}

void CDaltrixView::OnLButtonDown(unsigned int, QPoint point)
{
    if (m_zoomMode == 0) {
        SelectAt(point.x(), point.y());
        return;
    }
    // The ladder ends at 1000 / 2^14 = 0.06103515625: halving stops at 0.1 or below.
    const double scale = m_metresPerPixel > 0.1 ? m_metresPerPixel * 0.5 : m_metresPerPixel;
    ZoomAt(point.x(), point.y(), scale);
}

void CDaltrixView::OnRButtonDown(unsigned int, QPoint point)
{
    if (m_zoomMode == 0) {
        ZoomAt(point.x(), point.y(), m_metresPerPixel);
        return;
    }
    // The ladder ends at 1000 * 2^4 = 16000: doubling stops at 10000 or above.
    const double scale = m_metresPerPixel < 10000.0 ? m_metresPerPixel * 2.0 : m_metresPerPixel;
    ZoomAt(point.x(), point.y(), scale);
}

void CDaltrixView::OnMouseMove(unsigned int, QPoint point)
{
    double lat, lon;
    PixelToGeo(point.x(), point.y(), lat, lon);
    if (m_pointerObserver)
        m_pointerObserver->OnPointerMoved(lat, lon);
}

void CDaltrixView::ZoomAt(int x, int y, double metresPerPixel)
{
    double clickLat, clickLon;
    PixelToGeo(x, y, clickLat, clickLon);
    // An odd size drops the half pixel: 801 pixels across give 400.
    const int halfWidth = width() / 2;
    const int halfHeight = height() / 2;
    // The step west uses the clicked point's latitude, the drawing the new origin's,
    // so the point lands a fraction of a pixel off the centre column.
    OffsetToGeo(clickLat, clickLon, metresPerPixel * halfHeight, metresPerPixel * -halfWidth, m_originLat,
                m_originLon);
    m_metresPerPixel = metresPerPixel;
    update();
}

void CDaltrixView::SelectAt(int x, int y)
{
    double lat, lon;
    PixelToGeo(x, y, lat, lon);
    GetDocument()->SelectNearest(lat, lon);
    update();
}
