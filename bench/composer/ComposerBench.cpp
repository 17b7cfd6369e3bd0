// The composer's editing on a questionnaire of 10,000 questions, with a screen that shows
// nothing: opening the file, going through every question (each step commits the question left
// and shows the next) and saving it.
#include "FakeComposerScreen.h"
#include "LargeQuestionnaire.h"
#include "composer/ComposerEditing.h"
#include "languages/InterfaceTexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Chooses one file in every open and save dialog and answers every box with No.
class ChoosingPrompter final : public Prompter {
public:
    explicit ChoosingPrompter(QString path) : m_path(std::move(path)) {}
    QString openFileName(const FileDialog&) override { return m_path; }
    QString saveFileName(const FileDialog&) override { return m_path; }
    void errorBeep() override {}
    void questionBeep() override {}

protected:
    Button showMessage(Kind, const QString&, const QString&, Buttons, Button) override
    {
        return Button::No;
    }
    std::optional<QString> askInput(const QString&, const QString&, const QString&, Echo) override
    {
        return std::nullopt;
    }

private:
    QString m_path;
};

// A composer window that shows `path`.
struct Composer {
    explicit Composer(const QString& path)
        : prompter(path)
        , editing(screen, prompter, texts, {LargeQuestionnaire::file().folder.path(), 2})
    {
        screen.editing = &editing;
        editing.FileNew();
    }
    FakeComposerScreen screen;
    ChoosingPrompter prompter;
    InterfaceTexts texts;
    ComposerEditing editing;
};

void FileOpen(benchmark::State& state)
{
    for (auto _ : state) {
        Composer composer(LargeQuestionnaire::file().path);
        benchmark::DoNotOptimize(composer.editing.FileOpen());
    }
}
BENCHMARK(FileOpen)->Unit(benchmark::kMillisecond);

void GoThroughEveryQuestion(benchmark::State& state)
{
    Composer composer(LargeQuestionnaire::file().path);
    composer.editing.FileOpen();
    for (auto _ : state) {
        for (int question = 2; question <= LargeQuestionnaire::QuestionCount; ++question)
            composer.editing.GoToQuestion(question);
        composer.editing.GoToQuestion(1);
    }
}
BENCHMARK(GoThroughEveryQuestion)->Unit(benchmark::kMillisecond);

void Save(benchmark::State& state)
{
    const QString copy = LargeQuestionnaire::file().folder.filePath(QStringLiteral("copy.tve"));
    QFile::remove(copy);
    QFile::copy(LargeQuestionnaire::file().path, copy);
    Composer composer(copy);
    composer.editing.FileOpen();
    for (auto _ : state) {
        composer.screen.question.hint = "changed";
        benchmark::DoNotOptimize(composer.editing.Save());
    }
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
