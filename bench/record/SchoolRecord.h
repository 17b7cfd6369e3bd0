#pragma once

// The training record that the window benchmarks measure over: 100,000 learner entries over 20
// questionnaire files, 10 finished lessons each (1,000,000 lessons, 50,000 for each file), filled
// by fill_record beside the benchmark when the program folder has no record yet.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>

inline bool ensureSchoolRecord(const QString& programDir)
{
    if (QFileInfo::exists(programDir + QStringLiteral("Score/Namen.DB")))
        return true;
    std::printf("filling the record...\n");
    std::fflush(stdout);
    return QProcess::execute(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/fill_record"),
                             {programDir, QStringLiteral("bulk"), QStringLiteral("100000"),
                              QStringLiteral("10"), QStringLiteral("20")}) == 0;
}

// The program folder that a window benchmark's only argument names, ending in "/", with the
// record filled in it; empty, after saying why, when there is none.
inline QString schoolRecordFolder(const QStringList& arguments)
{
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n",
                     qPrintable(QFileInfo(arguments.value(0)).fileName()));
        return {};
    }
    const QString programDir = QFileInfo(arguments[1]).absoluteFilePath() + QLatin1Char('/');
    return ensureSchoolRecord(programDir) ? programDir : QString();
}
