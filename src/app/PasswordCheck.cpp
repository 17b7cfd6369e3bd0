/*
 * Decides the Prevent cheating password. An empty stored value means a new password is being set;
 * anything else is checked against what is typed. Every refusal hands back the stored value
 * unchanged.
 */
#include "app/PasswordCheck.h"

#include "app/OptionsPassword.h"
#include "languages/InterfaceTexts.h"
#include "platform/Prompter.h"

namespace {

constexpr int DifferentEntriesSlot = 55;
constexpr int AuthorisationDeniedSlot = 56;

} // namespace

PasswordDecision AskPassword(const QString& stored, PasswordPort& form, Prompter& prompter,
                             const InterfaceTexts& texts)
{
    const bool settingNewPassword = stored.isEmpty();
    const PasswordPort::Entry entry = form.askPassword(settingNewPassword);
    if (!entry.confirmed)
        return {false, stored};

    if (settingNewPassword) {
        if (entry.password != entry.repeat) {
            prompter.showError(Prompter::ProgramCaption(), texts.slot(DifferentEntriesSlot));
            return {false, stored};
        }
        // Two empty fields store an empty value, so the next call asks for a new password again.
        return {true, entry.password.isEmpty() ? QString() : OptionsPassword::hash(entry.password)};
    }

    if (!OptionsPassword::matches(entry.password, stored)) {
        prompter.showError(Prompter::ProgramCaption(), texts.slot(AuthorisationDeniedSlot));
        return {false, stored};
    }
    // An old-form value is rehashed with the password just proven right; a hash is kept as it is,
    // salt included.
    return {true,
            OptionsPassword::isOldForm(stored) ? OptionsPassword::hash(entry.password) : stored};
}
