// A test window of another copy of the program, as far as the lesson lock goes: opens the
// training record, locks one lesson, prints "locked" and keeps the lock until it is killed (or
// until its input ends, should the test that started it end first).
//
//     lesson_lock_child <program folder> <DatNr>

#include "RecordErrorText.h"
#include "record/TrainingRecord.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The program calls itself by another name than its executable's, as the real one does.
    QCoreApplication::setApplicationName(QStringLiteral("Tavo"));
    if (argc != 3)
        return 1;

    TTrainingRecord record;
    const RecordStatus opened = record.OpenTrainingRecord(QString::fromLocal8Bit(argv[1]));
    if (!opened.ok()) {
        std::fprintf(stderr, "%s\n", inEnglish(opened.error()).c_str());
        return 2;
    }
    const auto lock = record.LockLesson(std::atoi(argv[2]));
    if (!lock.ok()) {
        std::fprintf(stderr, "%s\n", inEnglish(lock.error()).c_str());
        return 3;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
