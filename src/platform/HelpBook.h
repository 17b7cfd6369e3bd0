#pragma once

#include <QString>

// The program's help: one folder of HTML pages for each help file name of the interface
// languages ("TavoEn.hlp" is the folder help/TavoEn/ of the program folder), with a contents page
// and one topic page for each help context number of the windows.
class HelpBook {
public:
    static constexpr char FallbackHelpFile[] = "TavoEn.hlp";

    // The help of `helpFileName`; the English help when that language has none.
    HelpBook(const QString& programDir, const QString& helpFileName);

    const QString& folder() const { return m_folder; }
    QString contentsPath() const;
    // The topic of a help context; the contents for context 0 or a context without a topic.
    QString topicPath(int context) const;
    // The topic's page as HTML.
    QString topicHtml(int context) const;
    // The topic's heading and first paragraph, for the small pop-up of the right mouse button:
    // every topic page begins with a paragraph that says what the topic is about.
    QString topicSummary(int context) const;

private:
    QString m_folder;
};
