#pragma once

#include <functional>
#include <memory>
#include <string>

class CDocument;
class CFrameWnd;
class CView;
struct CResources;

// Binds the one document, the one frame and the one view of the program. They are
// made by the first new or open and reused for every file after it, until the
// template goes.
class CSingleDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*(CDocument*)>;

    CSingleDocTemplate(const CResources& resources, DocumentFactory createDocument, FrameFactory createFrame,
                       ViewFactory createView);

    // A new, empty document titled "Untitled". Null when the frame cannot be made.
    CDocument* OpenNewDocument(bool makeVisible);
    // Reads the file into the document; the caller has made the path canonical.
    // A window to be shown shows once the file is open, before it is read, with
    // the file's name in its caption. On failure the document is empty and
    // untitled, and null is returned.
    CDocument* OpenDocumentFile(const std::string& path, bool makeVisible);

    CDocument* GetDocument() const { return m_document.get(); }
    CFrameWnd* GetFrame() const { return m_frame.get(); }

private:
    bool CreateDocumentAndFrame();
    void SetUntitled();

    const CResources& m_resources;
    DocumentFactory m_createDocument;
    FrameFactory m_createFrame;
    ViewFactory m_createView;
    std::unique_ptr<CDocument> m_document;
    // Declared after the document, so that the frame and its view go first.
    std::unique_ptr<CFrameWnd> m_frame;
};
