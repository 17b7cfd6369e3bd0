/*
 * Finds the help folder once, at construction, and falls back to the English help when the chosen
 * folder has no index.html. Page paths, page HTML and short summaries are all derived from that
 * folder.
 */
#include "platform/HelpBook.h"

#include "platform/WindowsPath.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString folderOf(const QString& programDir, const QString& helpFileName)
{
    // programDir must end with a separator, since "help" is appended directly. Backslashes in the
    // name become slashes, and completeBaseName drops the folder and the extension, so
    // "TavoEn.hlp" gives help/TavoEn/.
    return WindowsPath::resolveIn(
               programDir + QStringLiteral("help"),
               QFileInfo(WindowsPath::toSlashes(helpFileName)).completeBaseName()) +
           QLatin1Char('/');
}

} // namespace

HelpBook::HelpBook(const QString& programDir, const QString& helpFileName)
    : m_folder(folderOf(programDir, helpFileName))
{
    // The fallback folder is not checked again, so contentsPath may name a file that does not
    // exist.
    if (!QFileInfo(contentsPath()).isFile())
        m_folder = folderOf(programDir, QLatin1String(FallbackHelpFile));
}

QString HelpBook::contentsPath() const
{
    return m_folder + QStringLiteral("index.html");
}

QString HelpBook::topicPath(int context) const
{
    const QString topic = m_folder + QStringLiteral("context-%1.html").arg(context);
    // Context 12 gives context-12.html when that file exists; zero, a negative number or a missing
    // page gives the contents.
    return context > 0 && QFileInfo(topic).isFile() ? topic : contentsPath();
}

QString HelpBook::topicHtml(int context) const
{
    QFile file(topicPath(context));
    // An unreadable page gives an empty string, and then an empty summary.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString HelpBook::topicSummary(int context) const
{
    const QString page = topicHtml(context);
    const auto firstOf = [&page](const char* tag) {
        // The "\b" keeps "<p" from matching "<pre". The lazy capture stops at the first closing
        // tag, inner markup is kept, and a missing element gives an empty string.
        const QRegularExpression element(
            QStringLiteral("<%1\\b[^>]*>(.*?)</%1>").arg(QLatin1String(tag)),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        return element.match(page).captured(1).trimmed();
    };
    return QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(firstOf("h1"), firstOf("p"));
}
