#pragma once

#include "app/PasswordCheck.h"

#include <QList>

// The options password form for tests: gives the entries it was told, and records in which mode
// it was asked (true: a new password is being set).
class ScriptedPasswordForm final : public PasswordPort {
public:
    ScriptedPasswordForm& thenEnter(QString password, QString repeat = {})
    {
        m_entries.append({true, std::move(password), std::move(repeat)});
        return *this;
    }
    ScriptedPasswordForm& thenCancel()
    {
        m_entries.append({false, {}, {}});
        return *this;
    }

    Entry askPassword(bool settingNewPassword) override
    {
        modes.append(settingNewPassword);
        return m_entries.isEmpty() ? Entry{} : m_entries.takeFirst();
    }

    QList<bool> modes;

private:
    QList<Entry> m_entries;
};
