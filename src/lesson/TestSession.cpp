/*
 * Starts one test in fixed order: check that the file exists, read and accept the questionnaire,
 * show its heading, open the training record, and set up the learner's lesson. Only after all of
 * these succeed does it build the lesson store, the pages folder and the engine, then start the
 * engine. Any failing step returns its Outcome and leaves m_engine null, so Leave and the
 * destructor do nothing for a test that never started.
 */
#include "lesson/TestSession.h"

#include "languages/InterfaceTexts.h"
#include "lesson/RecordLesson.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "questionnaire/QuestionnaireCheck.h"

#include <QFileInfo>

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
    // Destroying a session while its test runs stores the time as closing the window would; with
    // no engine it does nothing.
    Leave();
}

TestSession::Outcome TestSession::Start(const QString& questionnairePath)
{
    // Kept before any check, so questionnairePath() and folders() refer to the file that was asked
    // for even when it fails.
    m_questionnairePath = questionnairePath;
    if (!QFileInfo::exists(questionnairePath)) {
        m_ports.prompter.showError(Prompter::ProgramCaption(),
                                   m_ports.texts.slot(InterfaceTexts::FileNotFoundSlot) +
                                       questionnairePath);
        return Outcome::NotAQuestionnaire;
    }
    if (!ReadQuestionnaireFile(questionnairePath, m_questionnaire, m_ports.prompter,
                               m_ports.texts) ||
        !AcceptQuestionnaire(m_questionnaire, m_ports.prompter, m_ports.texts))
        return Outcome::NotAQuestionnaire;
    m_ports.view.showQuestionnaire(QuestionnaireHeading::Of(m_questionnaire));

    if (!OpenRecordForTest(m_record, m_programDir, m_ports.prompter, m_ports.texts))
        return Outcome::RecordUnusable;
    const RecordResult<LearnerLesson> setUp =
        SetUpLesson(m_record, m_ports.prompter, m_ports.lessonChoice, m_ports.texts,
                    QFileInfo(questionnairePath).fileName(), m_questionnaire);
    // Only a lesson already in use elsewhere gives LessonInUse, which closes the window; every
    // other set-up error gives NoLesson.
    if (!setUp.ok())
        return setUp.error().kind == RecordError::Kind::InUse ? Outcome::LessonInUse
                                                              : Outcome::NoLesson;
    m_learnerLesson = setUp.value();

    // The store and the engine refer to m_record and m_store; the members are declared record,
    // store, pages, engine, so the engine is destroyed first.
    m_store = std::make_unique<RecordLesson>(m_record, m_learnerLesson->DatNr);
    // Made before the engine, which takes its path; that path is empty when the folder could not
    // be made or locked.
    m_pages = std::make_unique<TestPagesFolder>(m_tempDir);
    m_engine = std::make_unique<TestEngine>(m_questionnaire, questionnairePath, m_pages->path(),
                                            TestEngine::Ports{*m_store, m_ports.environment,
                                                              m_ports.view, m_ports.prompter,
                                                              m_ports.random, m_ports.texts});
    m_engine->StartTest(m_learnerLesson->plan);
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
