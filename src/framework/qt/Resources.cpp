/*
 * Finds texts by identifier; an unknown one gives an empty string from every lookup here.
 */
#include "framework/qt/Resources.h"

#include <algorithm>

QString CResources::LoadString(unsigned int id) const
{
    const auto found = strings.find(id);
    return found == strings.end() ? QString() : found->second;
}

QString CResources::LoadPrompt(unsigned int id) const
{
    return LoadString(id).section(QLatin1Char('\n'), 0, 0);
}

QString CResources::LoadToolTip(unsigned int id) const
{
    // Without a newline there is no section 1, and the tooltip is empty.
    return LoadString(id).section(QLatin1Char('\n'), 1, 1);
}

QString CResources::LoadMenuText(unsigned int id) const
{
    // The first entry with the identifier wins, in menu order.
    for (const CMenuPopup& popup : menu) {
        const auto item = std::ranges::find(popup.items, id, &CMenuItem::id);
        if (item != popup.items.end())
            return item->text;
    }
    return {};
}
