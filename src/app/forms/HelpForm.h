#pragma once

#include <QWidget>

class InterfaceLanguage;
class QTextBrowser;

// The help window: the program's help pages in the interface language, one topic per help
// context, with the contents a click away.
class THelpForm : public QWidget {
    Q_OBJECT

public:
    THelpForm(const QString& programDir, InterfaceLanguage& language, QWidget* parent = nullptr);

    // Shows the topic of a help context; 0 shows the contents.
    void showTopic(int context);
    // The topic in short, for a pop-up.
    QString topicSummary(int context) const;

private:
    QString m_programDir;
    InterfaceLanguage& m_language;
    QTextBrowser* m_browser = nullptr;
};
