#include "lesson/forms/AuswahlForm.h"

#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "platform/forms/ContextHelp.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString WindowClass = QStringLiteral("TAuswahlForm");
constexpr int ChoiceHelpContext = 9;
constexpr int DatNrRole = Qt::UserRole;
enum ListColumn { MistakesColumn, DatumColumn };

QLabel* boldLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The explanation's text with its line breaks, which were placed for a wider font, taken out:
// the label wraps it at its own width. A word divided at a break ("wieder-" "holen") is joined.
QString asOneParagraph(QString text)
{
    static const QRegularExpression dividedWord(QStringLiteral("-\\r?\\n(?=\\p{Ll})"));
    static const QRegularExpression lineBreak(QStringLiteral("\\s*\\r?\\n\\s*"));
    text.replace(dividedWord, QString());
    text.replace(lineBreak, QStringLiteral(" "));
    return text;
}

QPushButton* button(QWidget* parent, const char* objectName, int x)
{
    auto* made = new QPushButton(parent);
    made->setObjectName(QLatin1String(objectName));
    made->setGeometry(x, 68, 75, 25);
    return made;
}

} // namespace

TAuswahlForm::TAuswahlForm(InterfaceLanguage& language, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
{
    setObjectName(WindowClass);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setProperty(ContextHelp::PropertyName, ChoiceHelpContext);
    buildControls();
    WindowTexts::attach(this, WindowClass, language);
    fitExplanation();
    connect(&language, &InterfaceLanguage::changed, this, &TAuswahlForm::fitExplanation);
}

void TAuswahlForm::fitExplanation()
{
    m_explanation->setText(asOneParagraph(m_explanation->text()));
    // 340 x 167 holds three lines of the explanation; a language whose text wraps to more lines
    // makes the dialog taller rather than cut the text.
    constexpr int Top = 4;
    constexpr int Width = 320;
    constexpr int LeastHeight = 56;
    const int height = std::max(LeastHeight, m_explanation->heightForWidth(Width));
    m_explanation->setGeometry(10, Top, Width, height);
    m_choicePanel->move(0, Top + height + 2);
    setFixedSize(340, m_choicePanel->geometry().bottom() + 1);
}

void TAuswahlForm::buildControls()
{
    m_explanation = new QLabel(this);
    m_explanation->setObjectName(QStringLiteral("ComboBoxLabel1"));
    QFont fifteenPixels = m_explanation->font();
    fifteenPixels.setPixelSize(15);
    m_explanation->setFont(fifteenPixels);
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Everything below the explanation, which moves down when the explanation needs more lines.
    m_choicePanel = new QWidget(this);
    m_choicePanel->resize(340, 105);
    QLabel* mistakes = boldLabel(m_choicePanel, "FehlerLabel");
    mistakes->setGeometry(34, 0, 136, 18);
    QLabel* date = boldLabel(m_choicePanel, "DatumLabel");
    date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    date->setGeometry(170, 0, 136, 18);

    // The list shows each lesson's mistakes and date; the closed box shows the date of the pick.
    m_lessons = new QStandardItemModel(0, 2, this);
    m_lessonBox = new QComboBox(m_choicePanel);
    m_lessonBox->setObjectName(QStringLiteral("ComboBox1"));
    m_lessonBox->setModel(m_lessons);
    m_lessonBox->setModelColumn(DatumColumn);
    auto* list = new QTableView(m_lessonBox);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(false);
    m_lessonBox->setView(list);
    list->setColumnWidth(MistakesColumn, 120);
    list->horizontalHeader()->setStretchLastSection(true);
    m_lessonBox->setGeometry(34, 20, 272, 24);
    connect(m_lessonBox, &QComboBox::activated, this, [this](int row) {
        m_pick = m_lessons->item(row, DatumColumn)->data(DatNrRole).toInt();
    });

    connect(button(m_choicePanel, "AllButton", 34), &QPushButton::clicked, this,
            [this] { done(AllChosen); });
    QPushButton* ok = button(m_choicePanel, "OKButton", 148);
    ok->setText(QStringLiteral("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button(m_choicePanel, "Cancel", 231), &QPushButton::clicked, this, &QDialog::reject);
}

void TAuswahlForm::offer(const QList<LessonRow>& repeatable)
{
    m_pick.reset();
    m_lessons->removeRows(0, m_lessons->rowCount());
    const QLocale locale = m_language.locale();
    for (const LessonRow& row : repeatable) {
        auto* mistakes = new QStandardItem(QString::number(row.F));
        mistakes->setTextAlignment(Qt::AlignCenter);
        auto* datum = new QStandardItem(locale.toString(row.Datum, QLocale::ShortFormat));
        datum->setData(row.DatNr, DatNrRole);
        m_lessons->appendRow({mistakes, datum});
    }
    // The pick of an earlier showing does not count: the box starts with the latest lesson that
    // has mistakes to repeat, as picked, or empty when there is none.
    int latest = -1;
    for (int row = 0; row < repeatable.size(); ++row) {
        if (repeatable[row].F > 0)
            latest = row;
    }
    m_lessonBox->setCurrentIndex(latest);
    if (latest >= 0)
        m_pick = repeatable[latest].DatNr;
}

LessonChoicePort::Choice TAuswahlForm::choiceFor(int outcome) const
{
    switch (outcome) {
    case Confirmed:
        return {m_pick, false};
    case AllChosen:
        return {std::nullopt, true};
    default:
        return {};
    }
}

LessonChoicePort::Choice TAuswahlForm::chooseLesson(const QList<LessonRow>& repeatable)
{
    offer(repeatable);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return choiceFor(exec());
}
