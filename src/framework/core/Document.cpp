/*
 * Keeps a document's path, title and views, which it does not own: remove each view before
 * destroying it.
 */
#include "framework/core/Document.h"

#include <algorithm>

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    return true;
}

void CDocument::AddView(CDocumentView* view)
{
    m_views.push_back(view);
}

void CDocument::RemoveView(CDocumentView* view)
{
    std::erase(m_views, view);
}

void CDocument::UpdateAllViews(CDocumentView* sender, long hint)
{
    // OnUpdate must not add or remove views, as that can invalidate this iteration.
    for (CDocumentView* view : m_views) {
        if (view != sender)
            view->OnUpdate(sender, hint);
    }
}

void CDocument::SetPathName(const std::string& path)
{
    m_pathName = path;
    m_title = TitleOf(path);
}

std::string CDocument::TitleOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // "a/b.map" gives "b.map"; a trailing slash gives an empty title.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
