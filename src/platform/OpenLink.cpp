/*
 * Resolves a link, reports a missing file through the Prompter, and hands addresses and existing
 * files to the LinkOpener.
 */
#include "platform/OpenLink.h"

#include "platform/LinkTarget.h"
#include "platform/Prompter.h"

#include <utility>

OpenLink::OpenLink(LinkOpener& opener, Prompter& prompter, std::function<QString()> notFoundText)
    : m_opener(opener)
    , m_prompter(prompter)
    , m_notFoundText(std::move(notFoundText))
{
}

QString OpenLink::NotFoundMessage(const QString& notFoundText, const QString& path)
{
    if (notFoundText.endsWith(QLatin1Char('\n')))
        return notFoundText + path;
    return notFoundText + QStringLiteral("\r\n") + path;
}

bool OpenLink::operator()(const QString& link, const QString& baseFolder) const
{
    const LinkTarget target = ResolveLink(link, baseFolder);
    if (target.kind == LinkTarget::Kind::Missing) {
        // m_notFoundText is called at each failure, so the message follows the interface language
        // of that moment.
        m_prompter.showError(Prompter::ProgramCaption(),
                             NotFoundMessage(m_notFoundText(), target.target));
        return false;
    }
    // The isFile flag tells the opener whether the target is a file path or an address.
    return m_opener.open(target.target, target.kind == LinkTarget::Kind::File);
}
