// How long a learner waits in the test window: from Start to the first question shown, and from
// an answer click to the next question shown, beside the same steps of the engine without a
// window.
//
//     test_window_bench <program folder>
//
// Measured for the sample "Geography.tve" and for a questionnaire of 10,000 questions, over a
// training record of 1,000,000 lessons (a folder without a record is first filled as
// record_windows_bench does). Run it on a folder on the disk.

#include "HeadlessTest.h"
#include "Offscreen.h"
#include "languages/InterfaceLanguage.h"
#include "lesson/TestSession.h"
#include "lesson/forms/TavoMainForm.h"
#include "lesson/forms/TestWindowHost.h"
#include "platform/ProgramFolder.h"
#include "questionnaire/Questionnaire.h"
#include "record/SchoolRecord.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A learner who answers every box at once; each test is taken under a new name, so that none
// continues an earlier lesson.
class BenchHost final : public TestWindowHost {
public:
    explicit BenchHost(const ProgramFolder& folder)
        : m_folder(folder)
        , m_language(folder.ProgramDir(), m_prompter)
    {
        m_language.ApplyEnglishTexts();
    }
    void nextLearner() { m_prompter.learnerName = QStringLiteral("Learner %1").arg(++m_learners); }

    const ProgramFolder& programFolder() const override { return m_folder; }
    InterfaceLanguage& language() override { return m_language; }
    Prompter& prompter() override { return m_prompter; }
    TestEnvironment& testEnvironment() override { return m_environment; }
    LessonChoicePort& lessonChoice() override { return m_lessonChoice; }
    RandomSource& random() override { return m_random; }
    void PlayIfSoundOn(const QString&) override {}
    bool OpenLink(const QString&, const QString&) override { return true; }
    void showResultsTable(const QString&) override {}
    void showDocument(const QString&) override {}
    void minimiseMainWindow(bool) override {}
    QString takeStartFile() override { return {}; }

private:
    const ProgramFolder& m_folder;
    HurriedLearner m_prompter;
    InterfaceLanguage m_language;
    QuietEnvironment m_environment;
    EveryQuestionAgain m_lessonChoice;
    SeededRandom m_random{11};
    int m_learners = 0;
};

// A single-choice questionnaire of `count` questions, answer A to D correct in turn.
QString writeLargeQuestionnaire(const QString& folder, int count)
{
    const QString path = folder + QStringLiteral("Tavo Files/Large.tve");
    if (QFileInfo::exists(path))
        return path;
    TQuestionnaire questionnaire(
        {TQuestionnaire::VersionLine1, "Large", "Bench", TQuestionnaire::NormalFontName});
    for (int n = 1; n <= count; ++n) {
        questionnaire.SetField(n, TQuestionnaire::Question, "Question " + QByteArray::number(n));
        for (int answer = 0; answer < 4; ++answer)
            questionnaire.SetField(n, TQuestionnaire::AnswerA + answer,
                                   "Answer " + QByteArray::number(answer));
        questionnaire.SetField(n, TQuestionnaire::AnswerCode, QByteArray::number(n % 4));
    }
    QDir().mkpath(QFileInfo(path).path());
    return questionnaire.SaveToFile(path).ok() ? path : QString();
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void report(const QString& what, double milliseconds)
{
    std::printf("%-62s %8.2f ms\n", qPrintable(what), milliseconds);
}

// The answer button that solves the current question; the large questionnaire has one for each.
int correctAnswer(const TestSession& session)
{
    const int question = session.engine()->currentQuestion();
    return session.questionnaire().GetField(question + 1, TQuestionnaire::AnswerCode).at(0) - '0';
}

// Answers are timed on the large questionnaire only: the sample's typed answers and questions
// with several correct answers take more than one click.
constexpr int Answers = 200;

void benchEngine(const ProgramFolder& folder, const QString& path, const QString& name,
                 int answerCount)
{
    HurriedLearner prompter;
    prompter.learnerName = QStringLiteral("Engine ") + name;
    QuietEnvironment environment;
    NoWindow view;
    SeededRandom random(3);
    EveryQuestionAgain lessonChoice;
    const InterfaceTexts texts;
    QElapsedTimer timer;
    timer.start();
    TestSession session(folder, {prompter, environment, view, random, lessonChoice, texts});
    if (session.Start(path) != TestSession::Outcome::Started)
        return;
    report(name + QStringLiteral(": engine, start to first question"), millisecondsSince(timer));
    if (answerCount == 0)
        return;
    std::vector<double> answers;
    for (int answer = 0; answer < answerCount && !session.engine()->ended(); ++answer) {
        timer.restart();
        session.engine()->CheckChoice(correctAnswer(session));
        answers.push_back(millisecondsSince(timer));
    }
    report(name + QStringLiteral(": engine, answer to next question (median)"), median(answers));
}

void benchWindow(QMdiArea& area, BenchHost& host, const QString& path, const QString& name,
                 int answerCount)
{
    host.nextLearner();
    QElapsedTimer timer;
    timer.start();
    auto* form = new TTavoMainForm(host);
    QMdiSubWindow* frame = area.addSubWindow(form);
    frame->resize(675, 540);
    frame->show();
    form->StartTest(path);
    frame->grab();
    report(name + QStringLiteral(": window, Start to first question shown"),
           millisecondsSince(timer));
    if (!form->session() || answerCount == 0) {
        delete frame;
        return;
    }
    std::vector<double> answers;
    for (int answer = 0; answer < answerCount && !form->session()->engine()->ended(); ++answer) {
        auto* button = form->findChild<QPushButton*>(
            QStringLiteral("BitBtn%1").arg(correctAnswer(*form->session()) + 1));
        timer.restart();
        button->click();
        frame->grab();
        answers.push_back(millisecondsSince(timer));
    }
    report(name + QStringLiteral(": window, answer click to next question shown (median)"),
           median(answers));
    delete frame;
}

} // namespace

int main(int argc, char* argv[])
{
    offscreenUnlessChosen();
    QApplication application(argc, argv);
    const QString programDir = schoolRecordFolder(application.arguments());
    if (programDir.isEmpty())
        return 2;
    const ProgramFolder folder(programDir);
    if (!folder.ensureRuntimeFolders().ok())
        return 2;
    const QString sample = programDir + QStringLiteral("Tavo Files/Geography.tve");
    QDir().mkpath(QFileInfo(sample).path());
    if (!QFileInfo::exists(sample) &&
        !QFile::copy(QStringLiteral(TAVO_DATA_DIR "/Tavo Files/Geography.tve"), sample)) {
        std::fprintf(stderr, "no sample at %s\n", qPrintable(sample));
        return 2;
    }
    const QString large = writeLargeQuestionnaire(programDir, 10000);

    BenchHost host(folder);
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    benchEngine(folder, sample, QStringLiteral("Geography.tve"), 0);
    benchWindow(area, host, sample, QStringLiteral("Geography.tve"), 0);
    benchEngine(folder, large, QStringLiteral("10,000 questions"), Answers);
    benchWindow(area, host, large, QStringLiteral("10,000 questions"), Answers);
    return 0;
}
