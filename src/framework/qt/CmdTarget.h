#pragma once

#include <functional>
#include <vector>

class CCmdUI;

// Something that handles commands: the view, the frame and the application. Each
// keeps a command map of handlers and update handlers, filled in its constructor.
// The frame routes every command through the view, then itself, then the
// application; the first target with a handler carries it out. Before that it asks
// the same route for the command's update handler, and a command that handler
// disables is not carried out. A command with no update handler is enabled exactly
// when some target handles it, so a command nobody handles does nothing.
//
// A view adds a command and its check state like this:
//     MapCommand(ID_ZOOM_MODE, [this] { OnZoomMode(); });
//     MapUpdate(ID_ZOOM_MODE, [this](CCmdUI* cmdUI) { OnUpdateZoomMode(cmdUI); });
// where OnUpdateZoomMode calls cmdUI->SetCheck(m_zoomMode != 0); a toolbar button of
// the command then looks pressed while it is checked. The frame refreshes every
// command's state whenever the event loop is about to wait for more events, after
// each command it carries out, and before a menu opens.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Carries the command out when this target has a handler for it.
    bool OnCmdMsg(unsigned int id);
    bool HasCommand(unsigned int id) const;
    // Runs the command's update handler when this target has one.
    bool OnUpdateCmdMsg(CCmdUI& cmdUI);

protected:
    // A later mapping of the same command wins, so a derived class overrides its base.
    void MapCommand(unsigned int id, std::function<void()> handler);
    void MapCommandRange(unsigned int first, unsigned int last, std::function<void(unsigned int)> handler);
    void MapUpdate(unsigned int id, std::function<void(CCmdUI*)> handler);

private:
    struct CommandEntry {
        unsigned int first;
        unsigned int last;
        std::function<void(unsigned int)> handler;
    };
    struct UpdateEntry {
        unsigned int id;
        std::function<void(CCmdUI*)> handler;
    };

    const CommandEntry* FindCommand(unsigned int id) const;

    std::vector<CommandEntry> m_commands;
    std::vector<UpdateEntry> m_updates;
};
