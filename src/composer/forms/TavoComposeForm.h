#pragma once

#include "composer/ComposerEditing.h"
#include "composer/ComposerScreen.h"
#include "composer/ComposerSpelling.h"
#include "composer/FieldEncoding.h"
#include "composer/FontChoice.h"
#include "composer/forms/ComposerContext.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QToolBar;
class QToolButton;
class TSpellChecker;
class TSpellLanguageComboBox;

// The composer window: one questionnaire on screen a question at a time, with the tools to write
// it (font choice, HTML formatting, undo, zoom, spell check) and the buttons of the editing
// operations. Each window owns its document; several may be open at once.
class TTavoComposeForm : public QWidget, private ComposerScreen {
    Q_OBJECT

public:
    static constexpr int HelpContext = 2;
    static constexpr int FieldHelpContext = 1;
    static constexpr int ExplanationHelpContext = 4;
    static constexpr int SpellHelpContext = 17;
    static constexpr QSize ClientSize{740, 421};

    // A new window in `area`, shown and active; destroyed when it is closed.
    static TTavoComposeForm* open(QMdiArea& area, const ComposerContext& context);

    explicit TTavoComposeForm(const ComposerContext& context, QWidget* parent = nullptr);
    ~TTavoComposeForm() override;

    const ComposerEditing& editing() const { return *m_editing; }
    const QString& ownFont() const { return m_ownFont; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ComposerScreen
    QuestionRecord questionOnScreen() const override;
    bool canStoreQuestion() const override;
    void showQuestion(const QuestionRecord& record) override;
    QByteArray titleOnScreen() const override;
    QByteArray authorOnScreen() const override;
    bool canStoreHeader() const override;
    void showTitle(const QByteArray& title) override;
    void showAuthor(const QByteArray& author) override;
    void updateTitleMarks() override;
    void chooseFont(const QByteArray& fontName) override;
    void applyFontChoiceAgain() override;
    void showFileName(const QString& fileName) override;
    void showQuestionNumber(int question) override;
    void showQuestionCount(int count) override;
    void enableSave(bool enabled) override;
    void focusTitle() override;
    void focusQuestion() override;

    void buildToolBar1();
    void buildToolBar2();
    void buildHeader();
    void buildQuestion();
    void buildFooter();
    void connectFields();
    void FormCreate();
    void refreshTexts();
    void refreshButtonHints();
    QWidget* frameWindow();

    // The five fields that show the questionnaire's special font: question and answers A to D.
    std::array<QLineEdit*, 5> fontFields() const;
    std::array<QLineEdit*, 10> entryFields() const;
    int fontFieldIndex(const QObject* field) const;
    QLineEdit* focusedEntryField() const;
    QLineEdit* focusedFontField() const;
    QString fieldFontName(const QLineEdit* field) const;
    void setFieldFont(int index, const FontChoice::FieldFont& font);

    void ApplyFontChoice();
    void setOwnFont(const QString& name);
    // Shows `name` in the font box: its entry, or the name itself when no font of it is installed.
    void showOwnFontInBox(const QString& name);
    void FontComboBoxChange();
    void TitelEditChange();
    void FrageEditEnter(QLineEdit* field);
    void FrageEditExit();
    void fieldEntered(QLineEdit* field);
    void fieldLeft();
    bool FrageEditKeyDown(int key);
    bool SpinEdit1KeyDown(int key);
    // Sets the question number as the author would, which goes to that question.
    void setQuestionNumber(int question);
    void SpinEdit1Change(int value);
    void RadioButton5Click();
    void CheckBox1Click();
    void ToolButton26Click();
    void showHtmlButton(bool down, bool enabled);
    void ToolButton21Click();
    void ZoomToolButtonClick();
    void ToolButton5Click();
    void ToolButton18Click();
    void workOnScreen();

    ComposerSpelling::Scope spellScope() const;
    std::array<QLineEdit*, ComposerSpelling::MemoLineCount> spelledFields() const;
    void All1Click();
    void ToolButton20Click();
    void ToolButton29Click();
    void ToolButton25Click();
    bool checkQuestionOnScreen();
    void SpellChecker1Finished();

    ComposerContext m_context;
    std::unique_ptr<ComposerEditing> m_editing;

    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* SaveButton = nullptr;
    QButtonGroup* m_fontButtons = nullptr;
    QComboBox* FontComboBox = nullptr;
    QToolButton* ToolButton25 = nullptr;
    QToolButton* ToolButton26 = nullptr;
    QToolButton* ToolButton21 = nullptr;
    QMenu* SpellOptionMenu = nullptr;
    QAction* All1 = nullptr;
    QAction* Questions1 = nullptr;
    QAction* Answers1 = nullptr;
    QAction* Hint1 = nullptr;
    TSpellLanguageComboBox* SpellLanguageComboBox1 = nullptr;
    QLabel* StaticText1 = nullptr;

    QLineEdit* TitelEdit = nullptr;
    QLineEdit* AutorEdit = nullptr;
    QLineEdit* FrageEdit = nullptr;
    std::array<QLineEdit*, 4> m_answerEdits{};
    std::array<QCheckBox*, 4> m_answerMarks{};
    QRadioButton* RadioButton5 = nullptr;
    QCheckBox* Reihenfolge = nullptr;
    QLineEdit* RichtigtxtEdit = nullptr;
    QLineEdit* TipEdit = nullptr;
    QLineEdit* ErklaerungEdit = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPlainTextEdit* SpellMemo = nullptr;
    TSpellChecker* SpellChecker1 = nullptr;

    QString m_ownFont;
    FontChoice::Button m_fontButton = FontChoice::Button::Normal;
    // The title marks as last evaluated, at first those of the empty title.
    TQuestionnaire::Marks m_titleMarks = TQuestionnaire::TitleMarks({});
    std::array<QString, 5> m_fieldFonts;
    std::array<FieldEncoding, 5> m_encodings;
    QString m_fileName;
    int m_questionCount = 0;
    bool m_showingTitle = false;
    bool m_showingNumber = false;
    bool m_continueSpelling = true;
    ComposerSpelling::Texts m_spelledTexts;
};
