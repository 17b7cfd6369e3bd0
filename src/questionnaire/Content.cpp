/*
 * Works out the folders around a questionnaire file and what a question or answer field holds.
 * Folders derives the rtfQuestions folder and the two Knowledge folders from the file's folder.
 * Classify checks for the HTML marker first, then reads the field as a file name in rtfQuestions
 * and sorts an existing file by its suffix. FindExplanationFile tries the Knowledge folder beside
 * the questionnaire folder before the one inside it.
 */
#include "questionnaire/Content.h"

#include "platform/Ansi.h"
#include "platform/WindowsPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString lowerSuffix(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

namespace Content {

Folders::Folders(const QString& questionnairePath)
{
    const QFileInfo file(WindowsPath::toSlashes(questionnairePath));
    const QDir folder = file.absoluteDir();
    questionnaireFolder = WindowsPath::asFolder(folder.absolutePath());
    rtfQuestions = questionnaireFolder + QStringLiteral("rtfQuestions/");
    knowledgeInside = questionnaireFolder + QStringLiteral("Knowledge/");
    QDir parent = folder;
    // When there is no parent folder (the file lies in a root), the beside folder falls back to
    // the inside one, so both searches look in the same place.
    knowledgeBeside =
        parent.cdUp() ? WindowsPath::asFolder(parent.absolutePath()) + QStringLiteral("Knowledge/")
                      : knowledgeInside;
}

bool IsHtml(QByteArrayView field)
{
    constexpr qsizetype markerLength = sizeof(HtmlMarker) - 1;
    // A field shorter than the marker is compared in full and cannot match. The comparison ignores
    // letter case, so "<!--HTML-->" counts too.
    return field.first(std::min(field.size(), markerLength))
               .compare(HtmlMarker, Qt::CaseInsensitive) == 0;
}

Classified Classify(QByteArrayView field, const QString& rtfQuestionsFolder)
{
    if (IsHtml(field))
        return {Kind::Html, {}};
    if (field.isEmpty())
        return {Kind::PlainText, {}};
    const QString path = WindowsPath::resolveIn(rtfQuestionsFolder, Ansi::toUnicode(field));
    if (!QFileInfo(path).isFile())
        return {Kind::PlainText, {}};
    const QString suffix = lowerSuffix(path);
    if (suffix == QLatin1String("rtf"))
        return {Kind::RichTextFile, path};
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return {Kind::WebPageFile, path};
    return {Kind::OtherFile, path};
}

QString FindExplanationFile(QByteArrayView fileName, const Folders& folders)
{
    const QString name = Ansi::toUnicode(fileName);
    const QString beside = WindowsPath::resolveIn(folders.knowledgeBeside, name);
    if (QFileInfo(beside).isFile())
        return beside;
    return WindowsPath::resolveIn(folders.knowledgeInside, name);
}

bool IsRichTextExplanation(QByteArrayView fileName)
{
    return QByteArray(fileName.data(), fileName.size()).toLower().endsWith(".rtf");
}

QString HtmlFileName(int slot)
{
    // Slot 1 gives "AnswerA.html" and slot 4 gives "AnswerD.html".
    return slot == 0 ? QStringLiteral("Question.html")
                     : QStringLiteral("Answer%1.html").arg(QChar(u'A' + slot - 1));
}

} // namespace Content
