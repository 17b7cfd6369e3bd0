#pragma once

#include <QByteArray>
#include <QStringView>
#include <QTextBlockFormat>
#include <QTextCharFormat>

// The pieces of RTF that the writer makes from text and formats.
class RtfEncoder {
public:
    // Appends `text` as RTF text: Windows-1252 bytes as they are or as \'hh, other characters
    // as \uN? (the "?" is what readers without Unicode show), "\", "{", "}" escaped, tabs and line
    // breaks as \tab and \line. In a Symbol font the Greek letters and signs go back to the bytes
    // that the Symbol encoding shows them with.
    static void appendText(QByteArray& out, QStringView text, bool symbolFont = false);

    // Control words: "\word" and "\wordN".
    static void appendWord(QByteArray& out, const char* word);
    static void appendWord(QByteArray& out, const char* word, qint64 parameter);
};
