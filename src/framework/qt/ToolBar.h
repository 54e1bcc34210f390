#pragma once

#include <QToolBar>

class CFrameWnd;
struct CToolBarResource;

// A toolbar of command buttons. The user can dock it at any edge of the frame or
// let it float.
class CToolBar : public QToolBar {
    Q_OBJECT
public:
    // Docks the bar along the top of the frame, as the frame's control bar of that
    // identifier.
    void Create(CFrameWnd* parent, unsigned int id);
    // Adds a button for each command of the resource, with its image cut from the
    // bitmap. False when the bitmap cannot be read or holds too few images.
    bool LoadToolBar(const CToolBarResource& resource);

private:
    CFrameWnd* m_pFrame = nullptr;
};
