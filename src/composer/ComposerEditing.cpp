/*
 * Holds one composer document and carries out the window's file and question operations on it,
 * through a ComposerScreen for the fields, a Prompter for questions and dialogs and InterfaceTexts
 * for the wording. The screen shows one question at a time. commitWithoutAsking copies that
 * question into the document, and LoadQuestion copies a document question back to the screen.
 * Before anything is stored, mayStoreOnScreen or mayStoreText asks about characters the file
 * cannot hold. m_changed and m_questionDeleted record unsaved work; AskSaveChanges checks them
 * before New and Open, and writeTo clears them.
 */
#include "composer/ComposerEditing.h"

#include "composer/ComposerScreen.h"
#include "languages/FileProblems.h"
#include "languages/InterfaceTexts.h"
#include "platform/Ansi.h"
#include "questionnaire/QuestionnaireCheck.h"
#include "questionnaire/QuestionnaireFiles.h"

#include <QFileInfo>

namespace {

// Numbered interface texts; a file message is built as FileSlot, then the path, then ChangedSlot
// or ExistsSlot.
constexpr int FileSlot = 38;           // "The file "
constexpr int ChangedSlot = 39;        // " has been changed. Do you want to save it?"
constexpr int ExistsSlot = 40;         // " exists already. Overwrite?"
constexpr int OpenCaptionSlot = 64;    // "Open file"
constexpr int MergeCaptionSlot = 65;   // "Open a further file | ..."
constexpr int SaveAsCaptionSlot = 66;  // "Save as"
constexpr int NoInterchangeSlot = 102; // the questionnaire holds multiple-choice questions

// Keys of named interface texts; both cut-at-NUL messages get the path appended.
const QString UnstorableKey = QStringLiteral("TTavoComposeForm.UnicodeWarning.message");
const QString CutAtNulKey = QStringLiteral("TTavoComposeForm.CutAtNul.message");
const QString MergeCutAtNulKey = QStringLiteral("TTavoComposeForm.MergeCutAtNul.message");
const QString SaveFailedKey = QStringLiteral("TTavoComposeForm.SaveFailed.message");

QString filePart(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A title or file name that begins with "-" loses it, any other gets it.
template <typename Text> Text toggledDash(const Text& text)
{
    if (text.startsWith('-'))
        return text.mid(1);
    return Text("-") + text;
}

} // namespace

// Starts on a new questionnaire under the untitled name with m_ownName empty, so the first Save
// goes through Save as.
ComposerEditing::ComposerEditing(ComposerScreen& screen, Prompter& prompter,
                                 const InterfaceTexts& texts, Dialogs dialogs)
    : m_screen(screen)
    , m_prompter(prompter)
    , m_texts(texts)
    , m_dialogs(std::move(dialogs))
    , m_document(TQuestionnaire::NewQuestionnaire())
    , m_fileName(QLatin1String(UntitledName))
    , m_proposedName(QLatin1String(UntitledName))
{
}

bool ComposerEditing::isUntitled() const
{
    return m_fileName == QLatin1String(UntitledName);
}

bool ComposerEditing::AskSaveChanges()
{
    // Nothing to lose: not changed, nothing deleted, and the fields match the document, so no
    // question is asked.
    if (!m_changed && !m_questionDeleted && !screenDiffersFromDocument())
        return true;
    m_prompter.questionBeep();
    const Prompter::Button answer =
        m_prompter.message(Prompter::Kind::Confirmation, Prompter::ProgramCaption(),
                           m_texts.slot(FileSlot) + m_fileName + m_texts.slot(ChangedSlot),
                           Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel,
                           Prompter::Button::Yes);
    // Any answer other than Yes or No, such as Cancel or closing the box, stops the asking
    // operation.
    switch (answer) {
    case Prompter::Button::Yes:
        // Work that could not be saved is not given up: the asking operation stops.
        return Save();
    case Prompter::Button::No:
        return true;
    default:
        return false;
    }
}

bool ComposerEditing::FileNew()
{
    if (!AskSaveChanges())
        return false;
    SetFileName(QLatin1String(UntitledName));
    m_ownName.clear();
    m_currentQuestion = 1;
    m_screen.showQuestionNumber(1);
    // The document is replaced after the file name and question number are reset, and before the
    // font choice, which writes its font line into this new document.
    m_document = TQuestionnaire::NewQuestionnaire();
    m_screen.chooseFont(TQuestionnaire::NormalFontName);
    m_screen.showTitle(m_document.Title());
    m_screen.showAuthor(m_document.Author());
    m_screen.updateTitleMarks();
    LoadQuestion(1);
    showCount();
    m_screen.focusTitle();
    // The flags are reset last, once every field shows the new document.
    m_changed = false;
    m_questionDeleted = false;
    m_screen.enableSave(false);
    return true;
}

bool ComposerEditing::FileOpen()
{
    if (!AskSaveChanges())
        return false;
    const QString path =
        m_prompter.openFileName(questionnaireDialog(m_texts.slot(OpenCaptionSlot)));
    if (path.isEmpty())
        return false;
    rememberFolderOf(path);

    // The file is checked before it replaces anything, so a refused file leaves the document,
    // the fields and the file name as they were.
    TQuestionnaire opened;
    if (!ReadQuestionnaireFile(path, opened, m_prompter, m_texts))
        return false;
    // A file shorter than the header is emptied before AcceptQuestionnaire judges it.
    if (opened.lineCount() < TQuestionnaire::HeaderLineCount)
        opened.clear();
    if (!AcceptQuestionnaire(opened, m_prompter, m_texts))
        return false;

    // The composer shows the first question of a file that holds less than a whole one (the
    // last empty lines of its record left out): the document holds it whole, and counts it.
    opened.EnsureQuestion(1);
    // m_opening stays set while the fields are filled, so a title change made by the opening
    // leaves the title marks alone.
    m_opening = true;
    m_document = std::move(opened);
    SetFileName(path);
    m_ownName = path;
    m_currentQuestion = 1;
    m_screen.showQuestionNumber(1);
    m_screen.showTitle(m_document.Title());
    m_screen.showAuthor(m_document.Author());
    m_screen.chooseFont(m_document.FontName());
    m_screen.updateTitleMarks();
    LoadQuestion(1);
    showCount();
    m_screen.focusQuestion();
    m_changed = false;
    m_questionDeleted = false;
    m_screen.enableSave(false);
    m_opening = false;

    // The warning comes only after the document is shown, and the opening counts as done either
    // way.
    if (m_document.CutAtNul())
        m_prompter.message(Prompter::Kind::Warning, Prompter::ProgramCaption(),
                           m_texts.text(CutAtNulKey) + path);
    return true;
}

bool ComposerEditing::Save()
{
    // An untitled document has no file to write, so Save becomes Save as, including its dialog and
    // overwrite question.
    if (isUntitled())
        return FileSaveAs();
    if (!prepareForSaving())
        return false;
    // A name that Merge or Interchange derived may belong to a file the author has never seen.
    if (m_fileName != m_ownName && !mayReplace(m_fileName))
        return false;
    if (!writeTo(m_fileName))
        return false;
    // After a successful write this name is the document's own, so later saves replace it without
    // asking.
    m_ownName = m_fileName;
    m_screen.enableSave(false);
    return true;
}

bool ComposerEditing::FileSaveAs()
{
    // Unstorable characters are settled before the dialog opens; declining them cancels the save
    // without a dialog.
    if (!prepareForSaving())
        return false;
    Prompter::FileDialog dialog = questionnaireDialog(m_texts.slot(SaveAsCaptionSlot));
    dialog.fileName = m_proposedName;
    dialog.defaultExtension = QLatin1String(QuestionnaireFiles::DefaultExtension);
    // The overwrite question below is the composer's own.
    dialog.confirmOverwrite = false;
    const QString path = m_prompter.saveFileName(dialog);
    if (path.isEmpty())
        return false;
    rememberFolderOf(path);
    if (!mayReplace(path))
        return false;
    if (!writeTo(path))
        return false;
    // The file name changes only after a successful write, so a failed Save as keeps the old name.
    SetFileName(path);
    m_ownName = path;
    return true;
}

bool ComposerEditing::Merge()
{
    // Only the text before the first '|' of the caption text is used, with spaces trimmed.
    const QString path = m_prompter.openFileName(
        questionnaireDialog(m_texts.slot(MergeCaptionSlot).section(u'|', 0, 0).trimmed()));
    if (path.isEmpty())
        return false;
    rememberFolderOf(path);
    TQuestionnaire merged;
    if (!ReadQuestionnaireFile(path, merged, m_prompter, m_texts) ||
        !AcceptQuestionnaire(merged, m_prompter, m_texts))
        return false;

    // The merged file without its extension, then the name of the document.
    const QString derived = path.left(std::max<qsizetype>(0, path.size() - 4)) + QLatin1Char('_') +
                            filePart(m_fileName);
    // An untitled document stays untitled: the derived name is only what Save as proposes.
    if (isUntitled())
        m_proposedName = filePart(derived);
    else
        SetFileName(derived);

    // The questions are appended to what the document already holds; the question on screen is not
    // committed first.
    m_document.AppendQuestions(merged);
    m_changed = true;
    m_screen.enableSave(true);
    showCount();
    if (merged.CutAtNul())
        m_prompter.message(Prompter::Kind::Warning, Prompter::ProgramCaption(),
                           m_texts.text(MergeCutAtNulKey) + path);
    return true;
}

bool ComposerEditing::GoToQuestion(int question)
{
    // A refused number puts the current question back in the number box, so the box never shows a
    // question that is not on screen.
    if (question < 1 || question > LastQuestionNumber || !mayStoreOnScreen(true, false)) {
        m_screen.showQuestionNumber(m_currentQuestion);
        return false;
    }
    // The document grows before the commit. Example: with 3 questions, going to 7 makes the count
    // 7 before question 7 is loaded.
    m_document.EnsureQuestion(question);
    showCount();
    commitWithoutAsking();
    m_currentQuestion = question;
    m_screen.showQuestionNumber(question);
    LoadQuestion(question);
    m_screen.focusQuestion();
    return true;
}

bool ComposerEditing::InsertQuestion()
{
    if (!mayStoreOnScreen(true, false))
        return false;
    commitWithoutAsking();
    // The empty question takes the current number and pushes the committed one down by one, so the
    // screen now shows the empty question.
    m_document.InsertEmptyQuestion(m_currentQuestion);
    LoadQuestion(m_currentQuestion);
    showCount();
    m_screen.focusQuestion();
    return true;
}

bool ComposerEditing::DeleteQuestion()
{
    // The last question is never deleted, nor anything of a document that holds less.
    if (m_document.QuestionCount() < 2)
        return false;
    m_document.DeleteQuestion(m_currentQuestion);
    // Deleting the last question moves the screen to the question that is now last. Example:
    // deleting 5 of 5 shows question 4.
    if (m_currentQuestion > m_document.QuestionCount()) {
        m_currentQuestion = m_document.QuestionCount();
        m_screen.showQuestionNumber(m_currentQuestion);
    }
    // A deletion does not set m_changed; m_questionDeleted alone keeps it as work to be saved.
    m_questionDeleted = true;
    m_screen.enableSave(true);
    showCount();
    LoadQuestion(m_currentQuestion);
    m_screen.focusQuestion();
    return true;
}

bool ComposerEditing::InterchangeQuestionsAndAnswers()
{
    if (!mayStoreOnScreen(true, true))
        return false;
    commitWithoutAsking();
    showCount();
    const int count = m_document.QuestionCount();
    // The check runs before anything is swapped, so a document with any non-free answer code is
    // left untouched.
    for (int question = 1; question <= count; ++question) {
        if (m_document.GetField(question, TQuestionnaire::AnswerCode) !=
            AnswerCode::FreeAnswerCode) {
            m_prompter.showError(Prompter::ProgramCaption(), m_texts.slot(NoInterchangeSlot));
            return false;
        }
    }

    QByteArray title = m_screen.titleOnScreen();
    // An empty title takes the file name, so the dash goes onto the file name's bytes.
    if (title.isEmpty())
        title = Ansi::fromUnicode(filePart(m_fileName));
    title = toggledDash(title);
    m_document.SetTitle(title);
    m_screen.showTitle(title);
    m_screen.updateTitleMarks();

    // An untitled document stays untitled: the toggled name is only what Save as proposes.
    if (isUntitled()) {
        m_proposedName = toggledDash(m_proposedName);
    } else {
        const QString file = filePart(m_fileName);
        // Only the file part is toggled. Example: "/q/main.txt" becomes "/q/-main.txt".
        SetFileName(m_fileName.chopped(file.size()) + toggledDash(file));
    }

    // For each question, the question and answer A change places and answers B to D are emptied.
    for (int question = 1; question <= count; ++question) {
        const QByteArray text = m_document.GetField(question, TQuestionnaire::Question);
        m_document.SetField(question, TQuestionnaire::Question,
                            m_document.GetField(question, TQuestionnaire::AnswerA));
        m_document.SetField(question, TQuestionnaire::AnswerA, text);
        for (int field :
             {TQuestionnaire::AnswerB, TQuestionnaire::AnswerC, TQuestionnaire::AnswerD})
            m_document.SetField(question, field, QByteArray());
    }
    LoadQuestion(m_currentQuestion);
    // The fields are reloaded before a special font is applied again, so the new texts follow the
    // font choice in force.
    if (m_document.HasSpecialFont())
        m_screen.applyFontChoiceAgain();
    return true;
}

std::optional<QString> ComposerEditing::CopyQuestion()
{
    // The unstorable-characters question comes first, so the clipboard receives the bytes the file
    // would hold.
    if (!mayStoreOnScreen(true, false))
        return std::nullopt;
    return QuestionClipboard::text(m_screen.questionOnScreen());
}

bool ComposerEditing::PasteQuestion(const QString& clipboardText)
{
    // A text that QuestionClipboard does not split into lines is ignored without any message.
    const std::optional<QStringList> lines = QuestionClipboard::lines(clipboardText);
    if (!lines)
        return false;
    if (!mayStoreText(Ansi::canEncodeAll(lines->join(QString()))))
        return false;
    QList<QByteArray> bytes;
    for (const QString& line : *lines)
        bytes.append(Ansi::fromUnicode(line));
    // The pasted question is only shown; the document receives it at the next commit.
    m_screen.showQuestion(QuestionRecord::fromLines(bytes));
    m_screen.focusQuestion();
    return true;
}

void ComposerEditing::SetFontName(const QByteArray& fontName)
{
    // Neither m_changed nor Save is touched, so choosing a font while opening or starting a
    // document leaves it unchanged.
    m_document.SetFontName(fontName);
}

bool ComposerEditing::CommitQuestion()
{
    if (!mayStoreOnScreen(true, false))
        return false;
    commitWithoutAsking();
    return true;
}

void ComposerEditing::LoadQuestion(int question)
{
    m_screen.showQuestion(QuestionRecord::read(m_document, question));
}

void ComposerEditing::SetFileName(const QString& name)
{
    m_fileName = name;
    m_proposedName = filePart(name);
    m_screen.showFileName(name);
}

bool ComposerEditing::screenDiffersFromDocument() const
{
    // Title and author are compared here because they reach the document only on saving.
    if (m_screen.titleOnScreen() != m_document.Title() ||
        m_screen.authorOnScreen() != m_document.Author())
        return true;
    const QuestionRecord onScreen = m_screen.questionOnScreen();
    // When the whole record matches, nothing differs; otherwise each stored line is compared to
    // decide.
    if (onScreen == QuestionRecord::read(m_document, m_currentQuestion))
        return false;
    // Marks that show differently but store the same code (no mark at all over an empty code)
    // are no change either.
    const QList<QByteArray> lines = onScreen.lines();
    for (int field = 0; field < TQuestionnaire::RecordLineCount; ++field) {
        if (lines[field] != m_document.GetField(m_currentQuestion, field))
            return true;
    }
    return false;
}

bool ComposerEditing::mayStoreOnScreen(bool question, bool header)
{
    const bool questionStorable = !question || m_screen.canStoreQuestion();
    const bool headerStorable = !header || m_screen.canStoreHeader();
    // Both field groups are asked about in one question; declining leaves the fields as typed and
    // returns false.
    if (!mayStoreText(questionStorable && headerStorable))
        return false;
    // The fields show at once what the file will hold.
    if (!questionStorable)
        m_screen.showQuestion(m_screen.questionOnScreen());
    if (!headerStorable) {
        m_screen.showTitle(m_screen.titleOnScreen());
        m_screen.showAuthor(m_screen.authorOnScreen());
    }
    return true;
}

bool ComposerEditing::mayStoreText(bool storable)
{
    if (storable)
        return true;
    m_prompter.questionBeep();
    // No is the default button, so the author must choose Yes for characters to be given up.
    if (m_prompter.message(Prompter::Kind::Warning, Prompter::ProgramCaption(),
                           m_texts.text(UnstorableKey),
                           Prompter::Button::Yes | Prompter::Button::No,
                           Prompter::Button::No) != Prompter::Button::Yes)
        return false;
    // The characters given up change the author's text: that is work to be saved.
    m_changed = true;
    m_screen.enableSave(true);
    return true;
}

// Grows the document to hold the current question first.
void ComposerEditing::commitWithoutAsking()
{
    m_document.EnsureQuestion(m_currentQuestion);
    m_screen.questionOnScreen().writeInto(m_document, m_currentQuestion);
    m_changed = true;
    m_screen.enableSave(true);
}

bool ComposerEditing::prepareForSaving()
{
    if (!mayStoreOnScreen(true, true))
        return false;
    m_document.SetTitle(m_screen.titleOnScreen());
    m_document.SetAuthor(m_screen.authorOnScreen());
    commitWithoutAsking();
    showCount();
    // The version line is stamped only after title, author and question are in the document, just
    // before it is written.
    m_document.StampVersion();
    return true;
}

bool ComposerEditing::mayReplace(const QString& path)
{
    // A path that does not exist needs no question.
    if (!QFileInfo::exists(path))
        return true;
    m_prompter.questionBeep();
    return m_prompter.message(Prompter::Kind::Confirmation, Prompter::ProgramCaption(),
                              m_texts.slot(FileSlot) + path + m_texts.slot(ExistsSlot),
                              Prompter::Button::Yes | Prompter::Button::No,
                              Prompter::Button::Yes) == Prompter::Button::Yes;
}

bool ComposerEditing::writeTo(const QString& path)
{
    const FileResult saved = m_document.SaveToFile(path);
    // On failure the flags stay set, so the work still counts as unsaved and AskSaveChanges asks
    // again.
    if (!saved.ok()) {
        m_prompter.showError(Prompter::ProgramCaption(),
                             FileProblems::message(SaveFailedKey, saved, m_texts));
        return false;
    }
    m_changed = false;
    m_questionDeleted = false;
    return true;
}

Prompter::FileDialog ComposerEditing::questionnaireDialog(const QString& caption) const
{
    Prompter::FileDialog dialog;
    dialog.caption = caption;
    // The folder is the one rememberFolderOf last stored, so each dialog opens where the previous
    // file was picked.
    dialog.folder = m_dialogs.folder;
    dialog.filter = QuestionnaireFiles::DialogFilter();
    dialog.filterRow = m_dialogs.filterRow;
    return dialog;
}

void ComposerEditing::rememberFolderOf(const QString& path)
{
    m_dialogs.folder = QFileInfo(path).absolutePath();
}

void ComposerEditing::showCount()
{
    m_screen.showQuestionCount(m_document.QuestionCount());
}
