/*
 * Tracks which commands are enabled. A command is enabled when it is not marked unavailable and,
 * while m_preventCheating is set, is not one that cheating prevention locks. setAvailable adds and
 * removes those marks, and the constructor starts with six commands marked.
 */
#include "app/Commands.h"

CommandStates::CommandStates()
    // Their windows come with the test, composer, record and rich text editor.
    : m_unavailable{Command::Start,        Command::Create, Command::Knowledge,
                    Command::ResultsTable, Command::Memory, Command::ReadMe}
{
}

bool CommandStates::isLockedByCheatingPrevention(Command command)
{
    // Every command not listed here stays free of the lock.
    switch (command) {
    case Command::CaseSensitive:
    case Command::Memory:
    case Command::Create:
    case Command::Knowledge:
    case Command::ReadMe:
    case Command::TimeLimit:
    case Command::TimeLimitMinutes:
    case Command::AllowSkipping:
    case Command::MixAnswers:
        return true;
    default:
        return false;
    }
}

void CommandStates::setAvailable(Command command, bool available)
{
    if (available)
        m_unavailable.remove(command);
    else
        m_unavailable.insert(command);
}

bool CommandStates::isEnabled(Command command) const
{
    return !m_unavailable.contains(command) &&
           !(m_preventCheating && isLockedByCheatingPrevention(command));
}
