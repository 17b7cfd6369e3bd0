#pragma once

#include <QString>

// The program's name and version as the splash and about windows show them.
namespace ProgramIdentity {

inline QString name()
{
    return QStringLiteral("Tavo");
}

inline QString versionText()
{
    return QStringLiteral("Version " TAVO_VERSION_TEXT);
}

} // namespace ProgramIdentity
