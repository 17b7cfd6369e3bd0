#pragma once

#include "platform/FileResult.h"
#include "platform/LineFile.h"

#include <QString>

#include <optional>

// The settings file Tavo.ini in memory: a list of at least 41 lines of Windows-1252 text, each
// preference on a fixed line. Lines the program does not interpret, and lines beyond the 41, are
// kept as they were read.
class SettingsList {
public:
    static constexpr int MinimumLineCount = 41;

    // Line numbers of the preferences.
    enum Line {
        OwnFont = 0,
        Language = 3,
        Sound = 4,
        CaseSensitive = 5,
        PreventCheating = 6,
        Password = 7,
        SpellLanguage = 8,
        SoundMarker = 9,
        AllowSkipping = 10,
        TimeLimit = 11,
        TimeLimitMinutes = 12,
        MarginTop = 18,
        MarginBottom = 19,
        MarginLeft = 20,
        MarginRight = 21,
        SpellerType = 22,
        WindowState = 23,
        WindowLeft = 24,
        WindowTop = 25,
        WindowWidth = 26,
        WindowHeight = 27,
        EditorLeft = 35,
        EditorTop = 36,
        EditorWidth = 37,
        EditorHeight = 38,
        MixAnswers = 39,
    };

    SettingsList();

    // Reads the file; a missing file gives the defaults (the program creates it once its start has
    // succeeded, see CreateIfMissing). A file that is there but cannot be read gives the defaults
    // and the failure. In every case the list has at least 41 lines afterwards.
    FileResult Load(const QString& path);
    // Creates the file empty when it is missing: an empty file holds nothing that could be
    // half-written.
    static void CreateIfMissing(const QString& path);
    // Writes the list, unless the last Load could not read its file: that file holds settings the
    // list does not know, so it is left as it is and the reading's failure returned.
    FileResult Save(const QString& path) const;

    QString line(int line) const;
    void setLine(int line, const QString& text);
    // The line as a decimal integer (see parseInteger), else `defaultValue`.
    int integer(int line, int defaultValue) const;

    // A decimal integer: optional blanks around it, an optional sign, then digits only, within
    // 32 bits. Anything else ("0x20", "12 3", "", "1e3") is no integer.
    static std::optional<int> parseInteger(const QString& text);

    const LineFile::Lines& lines() const { return m_lines; }

private:
    LineFile::Lines m_lines;
    FileResult m_readFailure = FileResult::success();
};
