#pragma once

#include <QSet>

// The commands of the main window's menus and tool bar, and the one place that decides whether
// each can be used: a command is enabled when its window exists and cheating prevention does not
// lock it.
enum class Command {
    Start,
    Create,
    Knowledge,
    ResultsTable,
    Exit,
    Sound,
    CaseSensitive,
    TimeLimit,
    TimeLimitMinutes,
    AllowSkipping,
    MixAnswers,
    NoExplanations,
    PreventCheating,
    Memory,
    English,
    Deutsch,
    OtherLanguage,
    Language,
    Tile,
    Cascade,
    ArrangeAll,
    Help,
    ReadMe,
    Info,
};

class CommandStates {
public:
    CommandStates();

    // The commands that make a test easier or reveal answers.
    static bool isLockedByCheatingPrevention(Command command);

    // Whether the window that the command opens exists in this program.
    void setAvailable(Command command, bool available);
    void setPreventCheating(bool on) { m_preventCheating = on; }

    bool isEnabled(Command command) const;

private:
    QSet<Command> m_unavailable;
    bool m_preventCheating = false;
};
