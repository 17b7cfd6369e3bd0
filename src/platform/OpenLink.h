#pragma once

#include <QString>

#include <functional>

class Prompter;

// The shell's part of opening a link: hands a file or an address to the program the desktop
// associates with it.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // `target` is an address or the path of an existing file; false when no program took it.
    virtual bool open(const QString& target, bool isFile) = 0;
};

// Opens a link or file name of a document or display with its associated program (see
// ResolveLink). A file that cannot be found is reported with the error beep and "Could not find
// the file:", a line break and the path that was looked for.
class OpenLink {
public:
    // `notFoundText` gives the message's first part in the interface language of the moment.
    OpenLink(LinkOpener& opener, Prompter& prompter, std::function<QString()> notFoundText);

    // "Could not find the file:", a line break and `path`: the line break is added when the text
    // lacks it, as a language file's line cannot hold one.
    static QString NotFoundMessage(const QString& notFoundText, const QString& path);

    // True when the link was handed to a program.
    bool operator()(const QString& link, const QString& baseFolder) const;

private:
    LinkOpener& m_opener;
    Prompter& m_prompter;
    std::function<QString()> m_notFoundText;
};
