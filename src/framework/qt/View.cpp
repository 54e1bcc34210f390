#include "framework/qt/View.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWheelEvent>
#include <cmath>

#include "framework/qt/FrameworkIds.h"
#include "framework/qt/PainterDC.h"
#include "framework/qt/Resources.h"
#include "framework/qt/WinApp.h"

namespace {

unsigned int KeyStateFlags(const QSinglePointEvent& event)
{
    return (event.buttons() & Qt::MiddleButton) ? MK_MBUTTON : 0;
}

// The pixel under the pointer; with fractional scaling the position may fall
// inside a pixel, which is the pixel it names.
QPoint ClientPixel(const QSinglePointEvent& event)
{
    const QPointF position = event.position();
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

} // namespace

CView::CView(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A right click belongs to the view alone; no context menu reaches the frame.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument* document)
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument)
        m_pDocument->AddView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CDocumentView*, long)
{
    update();
}

void CView::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    CPrintInfo info{&printer, false};
    if (!DoPreparePrinting(&info))
        return;
    if (!PrintPage(printer))
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             AfxGetApp()->GetResources().LoadString(AFX_IDP_FAILED_TO_START_PRINT));
}

bool CView::PrintDirect(QPrinter& printer)
{
    CPrintInfo info{&printer, true};
    return DoPreparePrinting(&info) && PrintPage(printer);
}

bool CView::PrintPage(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    {
        // The device context is done with the painter before the page is ended.
        CPainterDC dc(painter, {printer.width(), printer.height()});
        dc.SetPrinting(true);
        OnDraw(&dc);
    }
    return painter.end();
}

bool CView::DoPreparePrinting(CPrintInfo* info)
{
    if (info->m_bDirect)
        return info->m_pPrinter->isValid();
    QPrintDialog dialog(info->m_pPrinter, this);
    return dialog.exec() == QDialog::Accepted;
}

void CView::OnLButtonDown(unsigned int, QPoint) {}

void CView::OnLButtonDblClk(unsigned int, QPoint) {}

void CView::OnRButtonDown(unsigned int, QPoint) {}

void CView::OnMButtonDown(unsigned int, QPoint) {}

void CView::OnMButtonUp(unsigned int, QPoint) {}

void CView::OnMouseMove(unsigned int, QPoint) {}

void CView::OnXButtonDown(unsigned int, unsigned int, QPoint) {}

void CView::OnMouseWheel(unsigned int, int, QPoint) {}

void CView::paintEvent(QPaintEvent*)
{
    // With one device pixel per pixel the drawing goes into an image of the
    // view's size, where the device context sets the pixels of thin lines itself,
    // far faster than the painter draws them, and then onto the widget whole.
    if (devicePixelRatioF() != 1.0) {
        QPainter painter(this);
        CPainterDC dc(painter, {width(), height()});
        OnDraw(&dc);
        return;
    }
    if (m_canvas.size() != size())
        m_canvas = QImage(size(), QImage::Format_RGB32);
    {
        QPainter painter(&m_canvas);
        painter.fillRect(m_canvas.rect(), palette().brush(backgroundRole()));
        CPainterDC dc(painter, {width(), height()});
        OnDraw(&dc);
    }
    QPainter(this).drawImage(0, 0, m_canvas);
}

// While a button is held, Qt hands every press, release and move to the widget
// that took the first press, wherever the pointer is. Unless the view holds the
// capture, it answers only what happens over its client area.
void CView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = ClientPixel(*event);
    if (!rect().contains(point))
        return;
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(KeyStateFlags(*event), point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(KeyStateFlags(*event), point);
    else if (event->button() == Qt::MiddleButton)
        OnMButtonDown(KeyStateFlags(*event), point);
    else if (event->button() == Qt::BackButton)
        OnXButtonDown(KeyStateFlags(*event), XBUTTON1, point);
    else if (event->button() == Qt::ForwardButton)
        OnXButtonDown(KeyStateFlags(*event), XBUTTON2, point);
}

void CView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        return;
    const QPoint point = ClientPixel(*event);
    if (m_hasCapture || rect().contains(point))
        OnMButtonUp(KeyStateFlags(*event), point);
}

// Qt reports the second press of a double click here and, by default, passes it
// on as one more press; the view takes it as no press, so a double click of the
// left or the right button is one click, and tells the left one's apart. The
// middle button's second press starts a drag of its own, as its first did, and
// each press of a side button counts.
void CView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton || event->button() == Qt::BackButton
        || event->button() == Qt::ForwardButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint point = ClientPixel(*event);
    if (event->button() == Qt::LeftButton && rect().contains(point))
        OnLButtonDblClk(KeyStateFlags(*event), point);
}

void CView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = ClientPixel(*event);
    if (m_hasCapture || rect().contains(point))
        OnMouseMove(KeyStateFlags(*event), point);
}

void CView::wheelEvent(QWheelEvent* event)
{
    const QPoint point = ClientPixel(*event);
    if (rect().contains(point))
        OnMouseWheel(KeyStateFlags(*event), event->angleDelta().y(), point);
}
