#pragma once

#include <string>
#include <system_error>
#include <vector>

// Something that shows a document and must repaint when the document changes.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;
    virtual void OnUpdate(CDocumentView* sender, long hint) = 0;
};

// The document base of the single-document framework: a path, a title and the
// views that show the document. It knows nothing of windows.
class CDocument {
public:
    virtual ~CDocument() = default;

    // Clears the document and forgets its path.
    virtual bool OnNewDocument();
    // False when the file cannot be opened or its read fails; GetOpenError then
    // tells why.
    virtual bool OnOpenDocument(const std::string& path) = 0;
    virtual void DeleteContents() {}

    void AddView(CDocumentView* view);
    void RemoveView(CDocumentView* view);
    void UpdateAllViews(CDocumentView* sender, long hint = 0);

    const std::string& GetPathName() const { return m_pathName; }
    // Also makes the file's name the title.
    void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    // The title of the file at the path: its name.
    static std::string TitleOf(const std::string& path);

    // Why the last open or read of the file failed; empty after one that succeeded.
    const std::error_code& GetOpenError() const { return m_openError; }

protected:
    std::error_code m_openError;

private:
    std::string m_pathName;
    std::string m_title;
    std::vector<CDocumentView*> m_views;
};
