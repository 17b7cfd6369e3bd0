#include "lesson/TestSession.h"

#include "languages/InterfaceTexts.h"
#include "lesson/RecordLesson.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "questionnaire/QuestionnaireCheck.h"

#include <QFileInfo>

namespace {

constexpr int FileNotFoundSlot = 111;

} // namespace

TestSession::TestSession(const ProgramFolder& programFolder, Ports ports,
                         TTrainingRecord::Options recordOptions)
    : m_programDir(programFolder.ProgramDir())
    , m_tempDir(programFolder.TempDir())
    , m_ports(ports)
    , m_record(std::move(recordOptions))
{
}

TestSession::~TestSession()
{
    Leave();
}

TestSession::Outcome TestSession::Start(const QString& questionnairePath)
{
    m_questionnairePath = questionnairePath;
    if (!QFileInfo::exists(questionnairePath)) {
        m_ports.prompter.showError(Prompter::ProgramCaption(),
                                   m_ports.texts.slot(FileNotFoundSlot) + questionnairePath);
        return Outcome::NotAQuestionnaire;
    }
    if (!ReadQuestionnaireFile(questionnairePath, m_questionnaire, m_ports.prompter,
                               m_ports.texts) ||
        !AcceptQuestionnaire(m_questionnaire, m_ports.prompter, m_ports.texts))
        return Outcome::NotAQuestionnaire;
    m_ports.view.showQuestionnaire(QuestionnaireHeading::Of(m_questionnaire));

    if (!OpenRecordForTest(m_record, m_programDir, m_ports.prompter, m_ports.texts))
        return Outcome::RecordUnusable;
    m_learnerLesson = SetUpLesson(m_record, m_ports.prompter, m_ports.lessonChoice, m_ports.texts,
                                  QFileInfo(questionnairePath).fileName(), m_questionnaire);
    if (!m_learnerLesson)
        return Outcome::NoLesson;

    m_lesson = std::make_unique<RecordLesson>(m_record, m_learnerLesson->DatNr);
    m_engine = std::make_unique<TestEngine>(m_questionnaire, questionnairePath, m_tempDir,
                                            TestEngine::Ports{*m_lesson, m_ports.environment,
                                                              m_ports.view, m_ports.prompter,
                                                              m_ports.random, m_ports.texts});
    m_engine->StartTest(m_learnerLesson->lesson);
    return Outcome::Started;
}

QString TestSession::caption(const QString& programTitle) const
{
    if (!m_learnerLesson)
        return programTitle;
    return QFileInfo(m_questionnairePath).fileName() + QStringLiteral(" - ") +
           m_learnerLesson->learner + QStringLiteral(" - ") + programTitle;
}

bool TestSession::Leave()
{
    return !m_engine || m_engine->Leave();
}
