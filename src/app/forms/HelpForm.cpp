/*
 * Builds a separate top-level window whose text browser shows help pages as local files. Each
 * showTopic builds a HelpBook from the program folder and slot 1 of the interface language, so the
 * path follows the current language, then loads the topic and brings the window forward. Back
 * follows the browser's history, Contents returns to context 0, and a language change reloads the
 * contents only while the window is visible.
 */
#include "app/forms/HelpForm.h"

#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "platform/HelpBook.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpForm::THelpForm(const QString& programDir, InterfaceLanguage& language, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_programDir(programDir)
    , m_language(language)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpForm"));
    m_browser->setObjectName(QStringLiteral("Browser"));
    // Links to outside pages open in the desktop's programs instead of in the browser.
    m_browser->setOpenExternalLinks(true);

    auto* contents = new QPushButton(this);
    contents->setObjectName(QStringLiteral("ContentsButton"));
    auto* back = new QPushButton(this);
    back->setObjectName(QStringLiteral("BackButton"));
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(0); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Back is enabled only while the browser has a page to return to.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(640, 560);

    WindowTexts::attach(this, QStringLiteral("THelpForm"), language);
    connect(&language, &InterfaceLanguage::changed, this, [this] {
        // A hidden window stays hidden. An open one reloads and goes back to the contents, not to
        // the topic it was showing.
        if (isVisible())
            showTopic(0);
    });
}

void THelpForm::showTopic(int context)
{
    const HelpBook book(m_programDir, m_language.slot(1));
    m_browser->setSource(QUrl::fromLocalFile(book.topicPath(context)));
    show();
    raise();
    activateWindow();
}

QString THelpForm::topicSummary(int context) const
{
    // Built per call, as in showTopic, so the summary comes from the current language's book.
    return HelpBook(m_programDir, m_language.slot(1)).topicSummary(context);
}
