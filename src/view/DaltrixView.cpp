/*
 * Turns mouse, wheel, key and menu input into changes of one placement, m_placement, and draws the
 * document through it. A gesture changes the placement, calls RecordStep once it is complete so
 * that Back and Forward can step over it, and asks for a repaint with update. Two modes decide
 * what the left and right buttons do; measuring is tested first and zooming second, with selecting
 * as what remains. Positions go from pixels to latitude and longitude through m_placement, then to
 * the document, the measuring line or the pointer observer.
 */
#include "view/DaltrixView.h"

#include <QKeyEvent>
#include <cmath>
#include <cstdlib>

#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "map/DrawingBounds.h"
#include "map/MapDrawing.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "view/MeasureObserver.h"
#include "view/PointerObserver.h"

namespace {

// The ground under a pixel is held at the pixel's middle, so that a drawing that
// passes through the middle stays in the pixel, whatever the rounding.
double Middle(int pixel)
{
    // Pixel 10 gives 10.5, half a pixel from either neighbour, whereas 10.0 could fall into pixel
    // 9 after the smallest error.
    return pixel + 0.5;
}

} // namespace

CDaltrixView::CDaltrixView(QWidget* parent) : CView(parent)
{
    // OnDraw requests the layer picture while painting; this repaint brings a picture that becomes
    // ready later onto the screen. The empty qOverload picks the update that takes no arguments.
    connect(&m_layerPicture, &CLayerPicture::Ready, this, qOverload<>(&QWidget::update));
    MapUpdate(ID_ZOOM_MODE, [this](CCmdUI* cmdUI) { OnUpdateZoomMode(cmdUI); });
    MapCommand(ID_ZOOM_MODE, [this] { OnZoomMode(); });
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_VIEW_WHOLE_DRAWING, [this] { OnViewWholeDrawing(); });
    MapCommand(ID_VIEW_MEASURE, [this] { OnMeasureMode(); });
    MapUpdate(ID_VIEW_MEASURE, [this](CCmdUI* cmdUI) { OnUpdateMeasureMode(cmdUI); });
    MapCommand(ID_VIEW_BACK, [this] { OnViewBack(); });
    MapUpdate(ID_VIEW_BACK, [this](CCmdUI* cmdUI) { OnUpdateViewBack(cmdUI); });
    MapCommand(ID_VIEW_FORWARD, [this] { OnViewForward(); });
    MapUpdate(ID_VIEW_FORWARD, [this](CCmdUI* cmdUI) { OnUpdateViewForward(cmdUI); });
}

CDaltrixDoc* CDaltrixView::GetDocument() const
{
    // The cast is unchecked, so the view must only be attached to a CDaltrixDoc. Null stays null,
    // which OnDraw tests for.
    return static_cast<CDaltrixDoc*>(CView::GetDocument());
}

void CDaltrixView::OnInitialUpdate()
{
    // Only the origin is replaced; the scale stays as it was. This and the new history come before
    // the base class call, so that whatever it sets off finds the new document's position.
    GetDocument()->GetOrigin(m_placement.m_originLat, m_placement.m_originLon);
    m_history.Start(m_placement);
    m_measureLine.Clear();
    CView::OnInitialUpdate();
}

void CDaltrixView::ShowWholeDrawingAsOpened()
{
    // The result is not needed: the history starts from the placement as it then stands, whether
    // or not it was changed.
    ShowWholeDrawing(GetDocument()->GetContents(), m_placement, ClientSize());
    m_history.Start(m_placement);
    update();
}

void CDaltrixView::OnDraw(CDC* dc)
{
    // The scale bar and the measuring line are the screen's alone.
    const bool screen = !dc->IsPrinting();
    const MapExtras extras{.scaleBar = screen, .measureLine = screen ? &m_measureLine : nullptr};
    const CDaltrixDoc* doc = GetDocument();
    // Without a document the map is drawn with no objects, still at the present placement.
    MapDrawing drawing = doc ? DrawingOf(*doc, m_placement, extras)
                             : MapDrawing{.objects = {}, .placement = m_placement, .extras = extras};
    // The user waits for the window: its drawing may go in two parts at once.
    // A printer's device context gives no layers, so a page goes in one.
    drawing.twoParts = true;
    if (screen) {
        m_layerPicture.Request(m_placement, ClientSize());
        m_layerPicture.DrawOn(*dc, m_placement, ClientSize());
    } else {
        drawing.layers = m_layers;
    }
    DrawMap(*dc, drawing);
}

void CDaltrixView::SetLayers(std::vector<LayerDrawing> layers)
{
    // The copy must come before the move, which leaves the parameter without its layers. The
    // picture serves the screen, m_layers the printed page.
    m_layerPicture.SetLayers(layers);
    m_layers = std::move(layers);
    update();
}

void CDaltrixView::ShowLayerExtent(const GeoBounds& extent)
{
    if (extent.IsEmpty())
        return;
    m_placement.ShowWhole(extent, ClientSize());
    RecordStep();
    update();
}

void CDaltrixView::SetPlacement(const CMapPlacement& placement)
{
    // No step is recorded here, so a caller that wants this placement in the history must see to
    // it.
    m_placement = placement;
    update();
}

void CDaltrixView::OnZoomMode()
{
    m_zoomMode = m_zoomMode == 0 ? 1 : 0;
    // Measuring is on here, so the toggle turns it off, clearing its line and telling the
    // observer. Otherwise it would keep taking the clicks meant for the zoom mode just chosen.
    if (m_measuring)
        OnMeasureMode();
}

void CDaltrixView::OnMeasureMode()
{
    m_measuring = !m_measuring;
    m_measureLine.Clear();
    m_measureLineEnded = false;
    ReportMeasure();
    update();
}

void CDaltrixView::OnUpdateMeasureMode(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_measuring ? 1 : 0);
}

void CDaltrixView::AddMeasurePoint(QPoint point)
{
    // An ended line stays visible until the next click. Clicks at A and B, an end, then a click at
    // C leave a line holding only C.
    if (m_measureLineEnded) {
        m_measureLine.Clear();
        m_measureLineEnded = false;
    }
    m_measureLine.Add(m_placement.PixelToGeo(Middle(point.x()), Middle(point.y())));
    ReportMeasure();
    update();
}

void CDaltrixView::EndMeasureLine()
{
    m_measureLineEnded = true;
}

void CDaltrixView::ReportMeasure()
{
    if (m_measureObserver)
        m_measureObserver->OnMeasureChanged(m_measuring, m_measureLine, m_placement.m_metresPerPixel);
}

void CDaltrixView::OnViewBack()
{
    if (const auto placement = m_history.Back())
        ShowPlacement(*placement);
}

void CDaltrixView::OnUpdateViewBack(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_history.CanGoBack());
}

void CDaltrixView::OnViewForward()
{
    if (const auto placement = m_history.Forward())
        ShowPlacement(*placement);
}

void CDaltrixView::OnUpdateViewForward(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_history.CanGoForward());
}

void CDaltrixView::ShowPlacement(const CMapPlacement& placement)
{
    // RecordStep is left out on purpose: this placement came out of the history, and going back
    // must not itself count as a new step.
    m_placement = placement;
    update();
}

void CDaltrixView::OnXButtonDown(unsigned int, unsigned int button, QPoint)
{
    if (button == XBUTTON1)
        OnViewBack();
    else if (button == XBUTTON2)
        OnViewForward();
}

void CDaltrixView::OnUpdateZoomMode(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_zoomMode != 0 ? 1 : 0);
}

void CDaltrixView::OnLButtonDown(unsigned int, QPoint point)
{
    if (m_measuring) {
        AddMeasurePoint(point);
        return;
    }
    if (m_zoomMode == 0) {
        SelectAt(point.x(), point.y());
        return;
    }
    ZoomAt(point.x(), point.y(), m_placement.FinerScale());
}

void CDaltrixView::OnLButtonDblClk(unsigned int, QPoint point)
{
    if (m_zoomMode != 0)
        return;
    // Selecting comes first, so that the editor command finds the object under the pointer already
    // selected.
    SelectAt(point.x(), point.y());
    if (auto* frame = qobject_cast<CFrameWnd*>(window()))
        frame->OnCommand(ID_VIEW_OPEN_IN_EDITOR);
}

void CDaltrixView::OnRButtonDown(unsigned int, QPoint point)
{
    if (m_measuring) {
        EndMeasureLine();
        return;
    }
    if (m_zoomMode == 0) {
        // Passing the present scale moves the map without zooming it.
        ZoomAt(point.x(), point.y(), m_placement.m_metresPerPixel);
        return;
    }
    ZoomAt(point.x(), point.y(), m_placement.CoarserScale());
}

void CDaltrixView::OnMButtonDown(unsigned int, QPoint point)
{
    m_dragFrom = point;
    // The capture doubles as the mark of a running drag; OnMouseMove and OnMButtonUp ask
    // HasCapture instead of keeping a flag.
    SetCapture();
    setCursor(Qt::ClosedHandCursor);
}

void CDaltrixView::OnMButtonUp(unsigned int flags, QPoint point)
{
    // The drag may already have ended in OnMouseMove; ending it again would record a second step.
    if (!HasCapture())
        return;
    // The button is added to the flags so that this last move pans to the release point. Without
    // it OnMouseMove would take the drag as lost and end it, and EndDrag would run twice.
    OnMouseMove(flags | MK_MBUTTON, point);
    EndDrag();
}

void CDaltrixView::EndDrag()
{
    ReleaseCapture();
    unsetCursor();
    // A whole drag counts as one step, however many moves it took.
    RecordStep();
}

// The ground under the pointer follows it, even beyond the view, until the
// middle button comes up; the read-outs follow it only over the view.
void CDaltrixView::OnMouseMove(unsigned int flags, QPoint point)
{
    if (HasCapture()) {
        // A release that went elsewhere, as when another program took the
        // pointer, ends the drag with the first move that follows.
        if ((flags & MK_MBUTTON) == 0) {
            EndDrag();
        } else if (point != m_dragFrom) {
            m_placement.Pan(Middle(m_dragFrom.x()), Middle(m_dragFrom.y()), Middle(point.x()), Middle(point.y()));
            // Each pan covers only the stretch since the last: moves from 100 to 110 and then 115
            // pan by 10 and by 5.
            m_dragFrom = point;
            update();
        }
    }
    if (rect().contains(point)) {
        m_pointer = point;
        ReportPointer(point);
    }
}

void CDaltrixView::ReportPointerAtRest()
{
    // m_pointer keeps the last position inside the view, so it is out of date once the pointer has
    // left.
    if (underMouse())
        ReportPointer(m_pointer);
}

void CDaltrixView::ReportPointer(QPoint point)
{
    // This takes the pixel's corner, not its Middle. A zoom from 10 to 5 metres per pixel about
    // the middle brings the corner from 5 to 2.5 metres away from it on each axis, so the read-out
    // changes.
    const GeoPosition position = m_placement.PixelToGeo(point.x(), point.y());
    if (m_pointerObserver)
        m_pointerObserver->OnPointerMoved(position.lat, position.lon);
}

void CDaltrixView::OnMouseWheel(unsigned int, int delta, QPoint point)
{
    const int notches = m_wheelNotches.Add(delta);
    // The sign gives the direction and the size the number of steps: -2 makes two coarser steps,
    // recorded below as one.
    for (int notch = 0; notch < std::abs(notches); ++notch)
        ZoomStepAbout(notches > 0, Middle(point.x()), Middle(point.y()));
    // The ground under the pointer has changed, within its pixel.
    if (notches != 0) {
        RecordStep();
        ReportPointer(point);
    }
}

void CDaltrixView::ZoomStepAbout(bool finer, double x, double y)
{
    const double metresPerPixel = finer ? m_placement.FinerScale() : m_placement.CoarserScale();
    // With no further scale to go to, the placement stays exactly as it is.
    if (metresPerPixel == m_placement.m_metresPerPixel)
        return;
    m_placement.ZoomAbout(x, y, metresPerPixel);
    update();
}

void CDaltrixView::MoveMap(int dx, int dy)
{
    const int x = width() / 2, y = height() / 2;
    m_placement.Pan(Middle(x), Middle(y), Middle(x + dx), Middle(y + dy));
    RecordStep();
    update();
}

// Keys that move the map work without Control, Alt or the system key, so that
// they never take a shortcut's place; Shift is how some keyboards type "+".
void CDaltrixView::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        CView::keyPressEvent(event);
        return;
    }
    const int quarterWidth = width() / 4, quarterHeight = height() / 4;
    switch (event->key()) {
    case Qt::Key_Left:
        // The offset moves the ground, not the window: in a view 800 wide, Left carries the ground
        // at pixel 400 to 600, which uncovers what lies to the left.
        MoveMap(quarterWidth, 0);
        break;
    case Qt::Key_Right:
        MoveMap(-quarterWidth, 0);
        break;
    case Qt::Key_Up:
        MoveMap(0, quarterHeight);
        break;
    case Qt::Key_Down:
        MoveMap(0, -quarterHeight);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomStepAbout(true, Middle(width() / 2), Middle(height() / 2));
        RecordStep();
        break;
    case Qt::Key_Minus:
        ZoomStepAbout(false, Middle(width() / 2), Middle(height() / 2));
        RecordStep();
        break;
    case Qt::Key_Escape:
        // Escape ends the line but leaves measuring on, so the next click starts another.
        if (m_measuring)
            EndMeasureLine();
        else
            CView::keyPressEvent(event);
        break;
    default:
        CView::keyPressEvent(event);
    }
}

void CDaltrixView::OnViewWholeDrawing()
{
    // When there is nothing to show, no step is recorded.
    if (ShowWholeDrawing(GetDocument()->GetContents(), m_placement, ClientSize())) {
        RecordStep();
        update();
    }
}

bool CDaltrixView::GoToLine(int line)
{
    const CSceneryObject* object = GetDocument()->SelectLine(line);
    if (object == nullptr)
        return false;
    // A block shows whole, as large as the ladder lets it, as Home shows the
    // whole drawing. One that draws nothing has no size to show: it is centred
    // at its reference point at the present scale.
    if (const GeoBounds drawing = FiniteBoundsOf(*object); !drawing.IsEmpty()) {
        m_placement.ShowWhole(drawing, ClientSize());
    } else if (std::isfinite(object->GetRefLat()) && std::isfinite(object->GetRefLon())) {
        // A NaN or infinite reference would spoil the placement, so the map then stays put; the
        // line was still found and the result is true.
        GeoBounds reference;
        reference.Include(object->GetRefLat(), object->GetRefLon());
        m_placement.CentreOn(reference, ClientSize());
    }
    RecordStep();
    update();
    return true;
}

void CDaltrixView::ZoomAt(int x, int y, double metresPerPixel)
{
    m_placement.ZoomAt(x, y, ClientSize(), metresPerPixel);
    RecordStep();
    update();
}

void CDaltrixView::SelectAt(int x, int y)
{
    const GeoPosition clicked = m_placement.PixelToGeo(x, y);
    GetDocument()->SelectNearest(clicked.lat, clicked.lon);
    // A selection changes what is drawn but not the placement, so it is no step in the history.
    update();
}
