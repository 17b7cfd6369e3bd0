#pragma once

#include <QString>

class InterfaceTexts;
class Prompter;

// The options password form, as the Prevent cheating command asks it.
class PasswordPort {
public:
    struct Entry {
        bool confirmed = false; // OK rather than Cancel
        QString password;
        QString repeat; // only when a new password is being set
    };
    virtual ~PasswordPort() = default;
    // With `settingNewPassword` the form asks for the password twice.
    virtual Entry askPassword(bool settingNewPassword) = 0;
};

struct PasswordDecision {
    bool allowed = false;
    QString storedValue; // what settings line 7 holds afterwards
};

// Sets a new password when none is stored (two empty fields set none), else checks the typed one.
// Different entries and a wrong password are reported through the Prompter.
PasswordDecision AskPassword(const QString& stored, PasswordPort& form, Prompter& prompter,
                             const InterfaceTexts& texts);
