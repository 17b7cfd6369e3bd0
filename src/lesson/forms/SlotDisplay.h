#pragma once

#include "lesson/SlotContent.h"

#include <QFont>
#include <QObject>
#include <QString>

class QTextBrowser;
class QToolButton;
class QWidget;

// One slot of the test window (the question or an answer): its rich text display, the HTML view
// placed over it and its zoom button. It shows a slot's content as the engine decided it.
class SlotDisplay : public QObject {
    Q_OBJECT

public:
    // The controls are made as children of `parent` with the given object names.
    SlotDisplay(QWidget* displayParent, const QString& displayName, const QString& viewName,
                QWidget* zoomParent, const QString& zoomName);

    QTextBrowser* display() const { return m_display; }
    QTextBrowser* htmlView() const { return m_htmlView; }
    QToolButton* zoomButton() const { return m_zoom; }

    // The font of the slot's text; file content keeps its own fonts.
    void setTextFont(const QFont& font);
    const QFont& textFont() const { return m_textFont; }
    // The slot's text reads from right to left (the Hebrew font); file content keeps its own
    // direction.
    void setRightToLeft(bool rightToLeft) { m_rightToLeft = rightToLeft; }

    // Shows the slot's text (a plain text, the text with links marked, the document of a rich
    // text file) and its page in the HTML view; the zoom button opens `zoomTarget`. Pictures of
    // HTML content are found in `questionnaireFolder`, those of a web page beside it.
    void ShowContent(const SlotContent& content, const QString& questionnaireFolder);
    // The text shown for plain content, as before the first question.
    void showPlainText(const QString& text);
    // Hides the HTML view and disables the zoom button.
    void clear();
    const QString& zoomTarget() const { return m_zoomTarget; }

signals:
    void linkClicked(const QString& link);
    void zoomClicked(const QString& path);

private:
    void showHtmlPage(const QString& path, bool pageFile, const QString& baseFolder);

    QTextBrowser* m_display;
    QTextBrowser* m_htmlView;
    QToolButton* m_zoom;
    QFont m_textFont;
    bool m_rightToLeft = false;
    QString m_zoomTarget;
};
