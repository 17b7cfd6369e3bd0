#pragma once

#include "composer/FieldEncoding.h"
#include "composer/ZoomPort.h"

#include <QDialog>
#include <QFont>

class InterfaceLanguage;
class ProgramFolder;
class Prompter;
class QPlainTextEdit;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QToolButton;
class SpellLanguageChoice;
class TSpellChecker;
class TSpellLanguageComboBox;

// The zoom window: one for the whole run, made at start-up and shown modally, on top, by whichever
// composer zooms a field. A large plain-text editor with undo, redo and its own spell check, the
// conversions between characters beyond the code page and HTML numeric character references, and
// a preview of HTML content. It takes its texts from the interface language at every change.
class TZoomForm : public QDialog, public ZoomPort {
    Q_OBJECT

public:
    static constexpr int HelpContext = 18;

    TZoomForm(InterfaceLanguage& language, Prompter& prompter, const ProgramFolder& programFolder,
              SpellLanguageChoice& spellLanguages, QWidget* parent = nullptr);
    ~TZoomForm() override;

    QString zoom(const QString& text, const QString& fontName, bool htmlPage) override;

    // Every way of closing passes the closing check first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QToolButton* addToolButton(const char* objectName);
    void applyTexts();
    void updateHtmlRecognitionHint();

    // The editor's text, its lines separated by "\n".
    QString memoText() const;
    // Replaces the editor's text as one step that undo takes back.
    void replaceMemoText(const QString& text);

    void ToolButton4Click();
    void ToolButton5Click(bool down);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TabSheet2Enter();
    bool FormCloseQuery();

    InterfaceLanguage& m_language;
    Prompter& m_prompter;
    QString m_tempDir;
    SpellLanguageChoice& m_spellLanguages;
    FieldEncoding m_encoding;
    QFont m_normalFont;

    QTabWidget* ZoomPageControl = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QPlainTextEdit* RxRichMemo = nullptr;
    QTextBrowser* ZoomWebBrowser = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    TSpellLanguageComboBox* SpellLanguageComboBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    TSpellChecker* SpellChecker1 = nullptr;
};
