/*
 * Docks a toolbar in the frame and fills it with buttons that stand for the frame's own command
 * actions. Create must run before LoadToolBar, which gets those actions through the frame pointer
 * that Create stores.
 */
#include "framework/qt/ToolBar.h"

#include <QPixmap>

#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"

void CToolBar::Create(CFrameWnd* parent, unsigned int id)
{
    m_pFrame = parent;
    setParent(parent);
    setAllowedAreas(Qt::AllToolBarAreas);
    setMovable(true);
    setFloatable(true);
    parent->addToolBar(Qt::TopToolBarArea, this);
    parent->AddControlBar(id, this);
}

bool CToolBar::LoadToolBar(const CToolBarResource& resource)
{
    const QPixmap bitmap(resource.bitmap);
    const QSize size = resource.buttonSize;
    const auto buttonCount = std::ranges::count_if(resource.buttons,
                                                   [](unsigned int id) { return id != ID_SEPARATOR; });
    if (bitmap.isNull() || bitmap.width() < size.width() * buttonCount || bitmap.height() < size.height())
        return false;

    setIconSize(size);
    int image = 0;
    for (const unsigned int id : resource.buttons) {
        if (id == ID_SEPARATOR) {
            addSeparator();
            continue;
        }
        QAction* action = m_pFrame->GetCommandAction(id);
        // The bitmap is one row of images without gaps for separators: with images 16 pixels wide,
        // the second command's starts at x = 16 even when a separator stands before it.
        action->setIcon(bitmap.copy(image++ * size.width(), 0, size.width(), size.height()));
        addAction(action);
        widgetForAction(action)->installEventFilter(m_pFrame);
    }
    return true;
}
