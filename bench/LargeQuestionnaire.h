#pragma once

#include "questionnaire/Questionnaire.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// The questionnaire the benchmarks measure large files with: 10,000 questions, about 100,000
// lines, a third of them with two correct answers and every seventh with its order kept.
namespace LargeQuestionnaire {

inline constexpr int QuestionCount = 10000;

inline QByteArray bytes()
{
    QByteArray bytes = QByteArray(TQuestionnaire::VersionLine1) +
                       "\r\nA large questionnaire\r\nAnna Berger\r\nMS Sans Serif\r\n";
    for (int n = 1; n <= QuestionCount; ++n) {
        const QByteArray number = QByteArray::number(n);
        bytes += "What is the capital of country number " + number + "?\r\n";
        bytes += "Capital " + number + "\r\nNot this one\r\nNor this\r\n\r\n";
        bytes += n % 3 == 0 ? "02\r\n" : "0\r\n";
        bytes += n % 7 == 0 ? "C\r\n" : "\r\n";
        bytes += "Well done, that is right.\r\nThink of the map.\r\nCountry" + number + ".rtf\r\n";
    }
    return bytes;
}

// The questionnaire written once to a temporary folder, which the benchmarks also write into.
struct File {
    File()
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("Cannot write the benchmark questionnaire");
    }
    QTemporaryDir folder;
    QByteArray bytes = LargeQuestionnaire::bytes();
    QString path = folder.filePath(QStringLiteral("large.tve"));
};

inline File& file()
{
    static File written;
    return written;
}

} // namespace LargeQuestionnaire
