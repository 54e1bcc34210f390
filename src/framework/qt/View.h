#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "framework/core/Document.h"
#include "framework/qt/CmdTarget.h"

class CDC;
class QPrinter;

// The key-state flag passed to the mouse handlers: the middle button is held.
constexpr unsigned int MK_MBUTTON = 0x0010;

// The side buttons of a mouse, in the button argument of OnXButtonDown: the
// first goes back, the second forward.
constexpr unsigned int XBUTTON1 = 0x0001;
constexpr unsigned int XBUTTON2 = 0x0002;

// The print job that DoPreparePrinting prepares.
struct CPrintInfo {
    QPrinter* m_pPrinter;
    // True when no print dialog is shown (the command line's print switches).
    bool m_bDirect;
};

// The view base: a widget that shows one document. Every paint erases the client
// area in the background colour and calls OnDraw with a device context over the
// widget (through an image of its size), one device unit per pixel. Printing
// calls the same OnDraw with the printer's device context, one unit per printer
// dot, (0, 0) at the top-left of the printable page; that context IsPrinting. A
// double click acts as a single press and, for the left button, calls
// OnLButtonDblClk as well. The view takes the keyboard focus when it is clicked
// with any button.
class CView : public QWidget, public CCmdTarget, public CDocumentView {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    // Shows this document from now on and repaints whenever it is updated. The
    // document must outlive the view or be replaced first (nullptr detaches).
    void SetDocument(CDocument* document);
    CDocument* GetDocument() const { return m_pDocument; }

    // Called after each new document and each successful open; repaints the view.
    virtual void OnInitialUpdate();
    // The document changed: the whole client area is repainted later.
    void OnUpdate(CDocumentView* sender, long hint) override;

    // The print command: the print dialog, then one page on the chosen printer; a
    // page that cannot be printed is reported in a message box.
    void OnFilePrint();
    // One page on this printer without a dialog (the command line's print
    // switches, or any QPrinter set up by the caller, a PDF file included).
    // False when nothing was printed; the caller reports it.
    bool PrintDirect(QPrinter& printer);

protected:
    // Draws the document on any device: the widget, a printer, an image.
    virtual void OnDraw(CDC* dc) = 0;

    // Shows the print dialog unless the job is direct; false when it is cancelled
    // or there is no printer. Printing then calls OnDraw for the one page.
    bool DoPreparePrinting(CPrintInfo* info);

    // Mouse input in client pixels, with the key-state flag; only presses,
    // turns of the wheel and moves over the client area come here, also while a
    // button is held. While the view holds the capture, every move comes here and
    // so does the middle button's release, wherever the pointer is.
    virtual void OnLButtonDown(unsigned int flags, QPoint point);
    // The second press of a double click of the left button; its first press
    // came to OnLButtonDown.
    virtual void OnLButtonDblClk(unsigned int flags, QPoint point);
    virtual void OnRButtonDown(unsigned int flags, QPoint point);
    virtual void OnMButtonDown(unsigned int flags, QPoint point);
    virtual void OnMButtonUp(unsigned int flags, QPoint point);
    virtual void OnMouseMove(unsigned int flags, QPoint point);
    // A press of a side button, XBUTTON1 or XBUTTON2.
    virtual void OnXButtonDown(unsigned int flags, unsigned int button, QPoint point);
    // The wheel's turn in eighths of a degree, 120 to a notch on most mice,
    // positive when it is turned away from the user.
    virtual void OnMouseWheel(unsigned int flags, int delta, QPoint point);

    void SetCapture() { m_hasCapture = true; }
    void ReleaseCapture() { m_hasCapture = false; }
    bool HasCapture() const { return m_hasCapture; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool PrintPage(QPrinter& printer);

    CDocument* m_pDocument = nullptr;
    bool m_hasCapture = false;
    // What the last paint drew, kept for the next one of the same size.
    QImage m_canvas;
};
