#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "CmdTarget.h"
#include "Document.h"

class CDC;
class QPrinter;

// Key-state flags passed to the mouse handlers.
constexpr unsigned int MK_LBUTTON = 0x0001;
constexpr unsigned int MK_RBUTTON = 0x0002;
constexpr unsigned int MK_SHIFT = 0x0004;
constexpr unsigned int MK_CONTROL = 0x0008;
constexpr unsigned int MK_MBUTTON = 0x0010;

// One print job, handed from step to step.
struct CPrintInfo {
    QPrinter* m_pPrinter;
    // True when no print dialog is shown (the command line's print switches).
    bool m_bDirect;
};

// The view base: a widget that shows one document. Every paint erases the client
// area in the background colour and calls OnDraw with a device context over the
// widget (through an image of its size), one device unit per pixel. Printing
// calls the same OnDraw with the printer's device context, one unit per printer
// dot, (0, 0) at the top-left of the printable page. A double click acts as a
// single press.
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

    // The steps of printing, in order: OnPreparePrinting (false ends the job),
    // OnBeginPrinting, OnDraw for the one page, OnEndPrinting.
    virtual bool OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Shows the print dialog unless the job is direct; false when it is cancelled
    // or there is no printer.
    bool DoPreparePrinting(CPrintInfo* info);

    // Mouse input in client pixels, with the MK_ key-state flags; only presses and
    // moves over the client area come here, also while a button is held.
    virtual void OnLButtonDown(unsigned int flags, QPoint point);
    virtual void OnRButtonDown(unsigned int flags, QPoint point);
    virtual void OnMouseMove(unsigned int flags, QPoint point);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool PrintPage(QPrinter& printer, CPrintInfo& info);

    CDocument* m_pDocument = nullptr;
    // What the last paint drew, kept for the next one of the same size.
    QImage m_canvas;
};
