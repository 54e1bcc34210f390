#include "framework/qt/FrameWnd.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QUrl>
#include <array>
#include <optional>

#include "framework/core/Document.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/PathText.h"
#include "framework/qt/Resources.h"
#include "framework/qt/StatusBar.h"
#include "framework/qt/View.h"
#include "framework/qt/WinApp.h"

namespace {

// The one local file that is no folder, or none: a viewer of one file at a time
// would have to guess which of several to show.
std::optional<QString> DroppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

} // namespace

CFrameWnd::CFrameWnd()
{
    for (const unsigned int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        MapCommand(id, [this, id] { OnBarCheck(id); });
        MapUpdate(id, [this](CCmdUI* cmdUI) { OnUpdateControlBarMenu(cmdUI); });
    }
    // A command's state changes with whatever happened: a click, the pointer, a
    // read, a message from the editor. Brought up to date whenever the event loop
    // has handled what came and is about to wait, every shortcut, button and
    // entry is as its update handler says before the user's next input.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CFrameWnd::UpdateCommandUI);
}

bool CFrameWnd::LoadFrame(const CResources& resources, CCreateContext* context)
{
    m_pResources = &resources;
    CreateMenus(resources);
    CreateAccelerators(resources);
    QIcon icon;
    for (const QString& file : resources.icons)
        icon.addFile(file);
    setWindowIcon(icon);
    // Qt leaves the first size to the contents; a map wants room, as a window of
    // the desktop's default size gives it.
    resize(screen()->availableSize() * 3 / 4);
    if (OnCreate(context) == -1)
        return false;
    UpdateCommandUI();
    return true;
}

int CFrameWnd::OnCreate(CCreateContext* context)
{
    m_pDocument = context->m_pCurrentDoc;
    m_pView = context->m_createView(m_pDocument);
    setCentralWidget(m_pView);
    // The view's keys work as soon as the window opens, without a click first.
    m_pView->setFocus();
    return 0;
}

void CFrameWnd::CreateMenus(const CResources& resources)
{
    for (const CMenuPopup& popup : resources.menu) {
        QMenu* menu = menuBar()->addMenu(popup.text);
        // An update handler that rebuilds part of a menu does so as it opens.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenuUI(menu); });
        connect(menu, &QMenu::aboutToHide, this, [this] { SetMessageText({}); });
        for (const CMenuItem& item : popup.items) {
            if (item.id == ID_SEPARATOR) {
                menu->addSeparator();
                continue;
            }
            QAction* action = GetCommandAction(item.id);
            action->setText(item.text);
            menu->addAction(action);
        }
    }
}

void CFrameWnd::CreateAccelerators(const CResources& resources)
{
    std::map<unsigned int, QList<QKeySequence>> keys;
    for (const CAccelerator& accelerator : resources.accelerators)
        keys[accelerator.id].append(accelerator.key);
    for (const auto& [id, sequences] : keys)
        GetCommandAction(id)->setShortcuts(sequences);
}

QAction* CFrameWnd::GetCommandAction(unsigned int id)
{
    QAction*& action = m_actions[id];
    if (action != nullptr)
        return action;
    action = new QAction(this);
    action->setData(id);
    action->setStatusTip(m_pResources->LoadPrompt(id));
    action->setToolTip(m_pResources->LoadToolTip(id));
    // A toolbar button shows no text: its short name names it to a screen reader.
    if (const QString name = m_pResources->LoadToolTip(id); !name.isEmpty())
        action->setIconText(name);
    // Shortcuts work whether or not a menu shows the command.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return action;
}

void CFrameWnd::OnCommand(unsigned int id)
{
    CCmdUI state(id);
    UpdateCmdUI(state);
    if (state.IsEnabled()) {
        const std::array<CCmdTarget*, 3> route{m_pView, this, AfxGetApp()};
        for (CCmdTarget* target : route) {
            if (target != nullptr && target->OnCmdMsg(id))
                break;
        }
    }
    UpdateCommandUI();
}

void CFrameWnd::UpdateCmdUI(CCmdUI& cmdUI)
{
    const std::array<CCmdTarget*, 3> route{m_pView, this, AfxGetApp()};
    for (CCmdTarget* target : route) {
        if (target != nullptr && target->OnUpdateCmdMsg(cmdUI))
            return;
    }
    cmdUI.Enable(std::ranges::any_of(
        route, [&](CCmdTarget* target) { return target != nullptr && target->HasCommand(cmdUI.m_nID); }));
}

void CFrameWnd::UpdateCommandUI()
{
    UpdateActions(nullptr);
}

void CFrameWnd::UpdateMenuUI(QMenu* menu)
{
    UpdateActions(menu);
}

void CFrameWnd::UpdateActions(QMenu* opening)
{
    // A handler may make actions, as the recent-file list makes its entries.
    const std::vector<std::pair<unsigned int, QAction*>> actions(m_actions.begin(), m_actions.end());
    for (const auto& [id, action] : actions) {
        CCmdUI cmdUI(id);
        cmdUI.m_pAction = action;
        if (opening != nullptr && action->associatedObjects().contains(opening))
            cmdUI.m_pMenu = opening;
        UpdateCmdUI(cmdUI);
        action->setEnabled(cmdUI.IsEnabled());
        if (cmdUI.GetCheck() >= 0) {
            action->setCheckable(true);
            action->setChecked(cmdUI.GetCheck() == 1);
        }
    }
}

void CFrameWnd::OnUpdateFrameTitle()
{
    QString title = m_pDocument == nullptr ? QString() : PathToText(m_pDocument->GetTitle());
    // Qt takes "[*]" in a caption for the place of the modified mark; doubled, it
    // shows as itself.
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(QStringLiteral("%1 - %2").arg(title, m_pResources->LoadString(AFX_IDS_APP_TITLE)));
}

void CFrameWnd::InitialUpdateFrame(bool makeVisible)
{
    m_pView->OnInitialUpdate();
    if (makeVisible)
        ActivateFrame();
    UpdateCommandUI();
}

void CFrameWnd::ActivateFrame()
{
    if (m_bClosed)
        return;
    show();
    raise();
    activateWindow();
}

void CFrameWnd::BeginRead()
{
    // A drop is no input to Qt, which would hand it over while the read runs the
    // window's events, and it would start a read inside this one.
    setAcceptDrops(false);
    m_readFeedback.BeginRead();
}

void CFrameWnd::EndRead()
{
    m_readFeedback.EndRead();
    setAcceptDrops(m_bAcceptFiles);
}

void CFrameWnd::DragAcceptFiles(bool accept)
{
    m_bAcceptFiles = accept;
    setAcceptDrops(accept && !IsReading());
}

void CFrameWnd::AddControlBar(unsigned int id, QWidget* bar)
{
    m_controlBars[id] = bar;
}

QWidget* CFrameWnd::GetControlBar(unsigned int id) const
{
    const auto found = m_controlBars.find(id);
    return found == m_controlBars.end() ? nullptr : found->second;
}

void CFrameWnd::SetMessageText(const QString& text)
{
    if (!text.isEmpty())
        ShowMessage(text);
    else
        ShowMessage(m_idleMessage.isEmpty() ? m_pResources->LoadString(AFX_IDS_IDLEMESSAGE) : m_idleMessage);
}

void CFrameWnd::SetIdleMessage(const QString& notice)
{
    m_idleMessage = notice;
    SetMessageText({});
}

void CFrameWnd::ShowMessage(const QString& text)
{
    auto* statusBar = static_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    if (statusBar != nullptr && statusBar->GetPaneCount() > 0)
        statusBar->SetPaneText(0, text);
}

bool CFrameWnd::event(QEvent* event)
{
    // Menus send the prompt of the highlighted entry, and an empty one when it
    // goes; the idle text then returns.
    if (event->type() == QEvent::StatusTip) {
        SetMessageText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool CFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    // A toolbar button shows its command's prompt while the pointer rests on it,
    // an empty one when the command has no prompt.
    if (auto* button = qobject_cast<QToolButton*>(watched); button != nullptr && button->defaultAction() != nullptr) {
        if (event->type() == QEvent::Enter)
            ShowMessage(button->defaultAction()->statusTip());
        else if (event->type() == QEvent::Leave)
            SetMessageText({});
    }
    return QMainWindow::eventFilter(watched, event);
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        m_bClosed = true;
}

// While a drag is over the window, pane 0 tells what a drop would do. The frame
// takes every drag that comes in, so that it hears when the drag leaves, and
// refuses the moves of one that it would not open: the pointer shows so.
void CFrameWnd::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
    ShowMessage(DroppedFile(event->mimeData()) ? m_pResources->LoadPrompt(ID_FILE_OPEN)
                                               : m_pResources->LoadString(IDS_DROP_ONE_FILE));
}

void CFrameWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (DroppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CFrameWnd::dragLeaveEvent(QDragLeaveEvent*)
{
    SetMessageText({});
}

// A drop can come while the frame takes none: Qt hands it to the widget that
// took the drag, whatever has changed since.
void CFrameWnd::dropEvent(QDropEvent* event)
{
    SetMessageText({});
    const std::optional<QString> file = DroppedFile(event->mimeData());
    if (!acceptDrops() || !file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    AfxGetApp()->OpenChosenFile(TextToPath(*file));
}

void CFrameWnd::OnBarCheck(unsigned int id)
{
    if (QWidget* bar = GetControlBar(id))
        bar->setVisible(bar->isHidden());
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI)
{
    QWidget* bar = GetControlBar(cmdUI->m_nID);
    cmdUI->Enable(bar != nullptr);
    cmdUI->SetCheck(bar != nullptr && !bar->isHidden());
}
