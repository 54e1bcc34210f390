#pragma once

class QAction;
class QMenu;

// What an update handler sets for one command's menu entry, button and shortcut:
// enabled or not, and checked or not. The frame applies it to the command's
// QAction: a disabled command greys out and is never carried out; a checked one
// shows a check mark in a menu and looks pressed on a toolbar.
class CCmdUI {
public:
    explicit CCmdUI(unsigned int id) : m_nID(id) {}

    void Enable(bool on = true) { m_enabled = on; }
    // 1 checked, 0 not. A command becomes checkable when a handler first sets its check.
    void SetCheck(int check = 1) { m_check = check; }

    bool IsEnabled() const { return m_enabled; }
    // -1 while no handler has set the check.
    int GetCheck() const { return m_check; }

    const unsigned int m_nID;
    // The command's action, and the menu that shows it while that menu opens;
    // a handler that rebuilds part of a menu (the recent-file list) uses them.
    QAction* m_pAction = nullptr;
    QMenu* m_pMenu = nullptr;

private:
    bool m_enabled = true;
    int m_check = -1;
};
