/*
 * Keeps two lists of handlers, one for commands and one for their update state, and looks a
 * command's number up in them from the newest entry back. The return value tells the caller
 * whether this target had a handler.
 */
#include "framework/qt/CmdTarget.h"

#include <algorithm>
#include <ranges>

#include "framework/qt/CmdUI.h"

bool CCmdTarget::OnCmdMsg(unsigned int id)
{
    const CommandEntry* entry = FindCommand(id);
    if (entry == nullptr)
        return false;
    entry->handler(id);
    return true;
}

bool CCmdTarget::HasCommand(unsigned int id) const
{
    return FindCommand(id) != nullptr;
}

bool CCmdTarget::OnUpdateCmdMsg(CCmdUI& cmdUI)
{
    const auto latest = std::ranges::find(m_updates | std::views::reverse, cmdUI.m_nID, &UpdateEntry::id);
    if (latest == (m_updates | std::views::reverse).end())
        return false;
    latest->handler(&cmdUI);
    return true;
}

void CCmdTarget::MapCommand(unsigned int id, std::function<void()> handler)
{
    // A single command is stored as a range of one, so one search serves both kinds of mapping.
    m_commands.push_back({id, id, [handler = std::move(handler)](unsigned int) { handler(); }});
}

void CCmdTarget::MapCommandRange(unsigned int first, unsigned int last, std::function<void(unsigned int)> handler)
{
    m_commands.push_back({first, last, std::move(handler)});
}

void CCmdTarget::MapUpdate(unsigned int id, std::function<void(CCmdUI*)> handler)
{
    m_updates.push_back({id, std::move(handler)});
}

const CCmdTarget::CommandEntry* CCmdTarget::FindCommand(unsigned int id) const
{
    const auto latest = std::ranges::find_if(m_commands | std::views::reverse, [id](const CommandEntry& entry) {
        return id >= entry.first && id <= entry.last;
    });
    // The pointer leads into the vector and holds only until the next command is mapped, which may
    // move the entries.
    return latest == (m_commands | std::views::reverse).end() ? nullptr : &*latest;
}
