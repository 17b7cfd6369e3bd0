/*
 * Drives one slot's widgets: a text browser for the slot's text, a second browser stacked over it
 * for an HTML page, and a zoom button. ShowContent chooses by content kind between a cloned rich
 * text document and plain text with links marked. It then loads any HTML page into the hidden view
 * and lifts it on top. Both browsers report clicks through linkClicked instead of navigating, and
 * the zoom button reports the target kept from the last ShowContent.
 */
#include "lesson/forms/SlotDisplay.h"

#include "lesson/HtmlPage.h"
#include "richtext/LinkDetection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

namespace {

// Both browsers are made here so that neither follows a link; a click only raises anchorClicked,
// which the constructor forwards.
QTextBrowser* makeBrowser(QWidget* parent, const QString& name)
{
    auto* browser = new QTextBrowser(parent);
    browser->setObjectName(name);
    // Links go to the window, which opens them with their programs; a view never navigates.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    return browser;
}

} // namespace

// Parented to the display's parent, so this object is deleted along with the widgets it drives.
SlotDisplay::SlotDisplay(QWidget* displayParent, const QString& displayName,
                         const QString& viewName, QWidget* zoomParent, const QString& zoomName)
    : QObject(displayParent)
    , m_display(makeBrowser(displayParent, displayName))
    , m_htmlView(makeBrowser(displayParent, viewName))
    , m_zoom(new QToolButton(zoomParent))
{
    m_htmlView->hide();
    m_zoom->setObjectName(zoomName);
    m_zoom->setAutoRaise(true);
    m_zoom->setText(QStringLiteral("\u2922"));
    m_zoom->setEnabled(false);
    m_textFont = m_display->font();
    // The link as written: a Windows path keeps its "\" and blanks.
    const auto linkText = [this](const QUrl& link) {
        // Decoding the encoded form turns escapes back into characters, so a blank held as %20
        // reaches the window as a blank.
        emit linkClicked(QUrl::fromPercentEncoding(link.toEncoded()));
    };
    connect(m_display, &QTextBrowser::anchorClicked, this, linkText);
    connect(m_htmlView, &QTextBrowser::anchorClicked, this, linkText);
    connect(m_zoom, &QToolButton::clicked, this, [this] { emit zoomClicked(m_zoomTarget); });
}

// Kept for the documents showPlainText makes later; the current document's default font is set
// too, so the text already shown changes at once.
void SlotDisplay::setTextFont(const QFont& font)
{
    m_textFont = font;
    m_display->document()->setDefaultFont(font);
    m_display->setFont(font);
}

void SlotDisplay::clear()
{
    m_htmlView->hide();
    m_zoom->setEnabled(false);
    m_zoomTarget.clear();
}

void SlotDisplay::showPlainText(const QString& text)
{
    // A fresh document each time, parented to the browser so that it is deleted with it.
    auto* document = new QTextDocument(m_display);
    document->setDefaultFont(m_textFont);
    LinkDetection::setPlainTextWithLinks(*document, text);
    if (m_rightToLeft) {
        QTextCursor all(document);
        all.select(QTextCursor::Document);
        // As the platform's right-to-left reading does: the alignment stays as it was.
        QTextBlockFormat direction;
        direction.setLayoutDirection(Qt::RightToLeft);
        direction.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        all.mergeBlockFormat(direction);
    }
    m_display->setDocument(document);
}

void SlotDisplay::ShowContent(const SlotContent& content, const QString& questionnaireFolder)
{
    using Kind = SlotContent::Kind;
    // A rich text file with no loaded document falls through to its display text.
    if (content.kind == Kind::RichTextFile && content.document) {
        // Cloned so that marking links edits a copy and leaves the content's own document
        // untouched.
        QTextDocument* document = content.document->clone(m_display);
        LinkDetection::markLinks(*document);
        m_display->setDocument(document);
    } else {
        showPlainText(content.displayText);
    }
    // For kind HtmlFile the pageFile flag is also set, and HtmlPage::Decode receives it.
    if (content.kind == Kind::Html || content.kind == Kind::HtmlFile)
        showHtmlPage(content.htmlFile, content.kind == Kind::HtmlFile,
                     content.kind == Kind::Html ? questionnaireFolder
                                                : QFileInfo(content.htmlFile).absolutePath());
    m_zoomTarget = content.zoomTarget;
    // An empty target leaves the button disabled, so a click cannot report an empty path.
    m_zoom->setEnabled(!m_zoomTarget.isEmpty());
}

// The page is read and set as text rather than by the view's source: the view then follows no
// link and loads nothing but the pictures beside the page.
void SlotDisplay::showHtmlPage(const QString& path, bool pageFile, const QString& baseFolder)
{
    QFile file(path);
    // An unreadable file leaves the view as it was.
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto* document = new QTextDocument(m_htmlView);
    // The trailing slash makes relative picture paths resolve inside the folder: with the base
    // /q/, pic.png becomes /q/pic.png, while without it the last folder name would be dropped.
    document->setBaseUrl(QUrl::fromLocalFile(QDir(baseFolder).absolutePath() + QLatin1Char('/')));
    m_htmlView->setSearchPaths({baseFolder});
    document->setHtml(HtmlPage::Decode(file.readAll(), pageFile));
    m_htmlView->setDocument(document);
    m_htmlView->show();
    // Raised so that the page covers the text display beneath it.
    m_htmlView->raise();
}
