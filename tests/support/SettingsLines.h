#pragma once

#include "platform/SettingsList.h"

#include <QList>
#include <QString>

#include <utility>

// A settings list with the given lines set, the rest as a missing file gives them.
inline SettingsList settingsOf(const QList<std::pair<int, QString>>& lines)
{
    SettingsList settings;
    for (const auto& [line, text] : lines)
        settings.setLine(line, text);
    return settings;
}
