#include "framework/qt/SingleDocTemplate.h"

#include <QMessageBox>

#include "framework/core/Document.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"

CSingleDocTemplate::CSingleDocTemplate(const CResources& resources, DocumentFactory createDocument,
                                       FrameFactory createFrame, ViewFactory createView)
    : m_resources(resources), m_createDocument(std::move(createDocument)), m_createFrame(std::move(createFrame)),
      m_createView(std::move(createView))
{
}

CDocument* CSingleDocTemplate::OpenNewDocument(bool makeVisible)
{
    if (!CreateDocumentAndFrame())
        return nullptr;
    m_document->OnNewDocument();
    SetUntitled();
    m_frame->InitialUpdateFrame(makeVisible);
    return m_document.get();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    if (!CreateDocumentAndFrame())
        return nullptr;
    // The window names the file while it is read.
    m_document->SetTitle(CDocument::TitleOf(path));
    m_frame->OnUpdateFrameTitle();
    m_frame->BeginOpen(makeVisible);
    const bool opened = m_document->OnOpenDocument(path);
    m_frame->EndOpen();
    if (!opened) {
        // Nothing of the file is kept, not even its name: the window shows an
        // empty, untitled document, and the file can be opened again.
        m_document->OnNewDocument();
        SetUntitled();
        m_document->UpdateAllViews(nullptr);
        return nullptr;
    }
    m_document->SetPathName(path);
    m_frame->OnUpdateFrameTitle();
    m_frame->InitialUpdateFrame(makeVisible);
    return m_document.get();
}

bool CSingleDocTemplate::CreateDocumentAndFrame()
{
    if (m_frame != nullptr)
        return true;
    if (m_document == nullptr)
        m_document = m_createDocument();
    // The frame is the main window already while it builds its menus and bars.
    m_frame.reset(m_createFrame());
    CCreateContext context{m_document.get(), m_createView};
    if (m_frame->LoadFrame(m_resources, &context))
        return true;
    m_frame.reset();
    QMessageBox::critical(nullptr, m_resources.LoadString(AFX_IDS_APP_TITLE),
                          m_resources.LoadString(AFX_IDP_FAILED_TO_CREATE_DOC));
    return false;
}

void CSingleDocTemplate::SetUntitled()
{
    m_document->SetTitle(m_resources.LoadString(AFX_IDS_UNTITLED).toStdString());
    m_frame->OnUpdateFrameTitle();
}
