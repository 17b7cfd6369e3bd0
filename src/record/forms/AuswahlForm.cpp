/*
 * A fixed-size modal dialog in which the user picks one repeatable lesson, chooses all of them, or
 * cancels. chooseLesson fills the list through offer, centres the dialog on the primary screen,
 * runs it with exec and turns the exit code into a Choice through choiceFor. The combo box opens
 * as a two-column table of mistakes and date, while its closed face shows only the date. Each
 * lesson's DatNr rides on its date item and is copied to m_pick only when the user activates a
 * row.
 */
#include "record/forms/AuswahlForm.h"

#include "app/forms/ContextHelp.h"
#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString WindowClass = QStringLiteral("TAuswahlForm");
constexpr int ChoiceHelpContext = 9;
// The role under which each date item carries its lesson's DatNr; the mistakes item carries none.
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

QPushButton* button(QWidget* parent, const char* objectName, int x)
{
    auto* made = new QPushButton(parent);
    made->setObjectName(QLatin1String(objectName));
    // All three buttons share the row at y 130 and one size; only the x passed in differs.
    made->setGeometry(x, 130, 75, 25);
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
    setFixedSize(340, 167);
    buildControls();
    // Called once buildControls has made every named control.
    WindowTexts::attach(this, WindowClass, language);
}

void TAuswahlForm::buildControls()
{
    auto* explanation = new QLabel(this);
    explanation->setObjectName(QStringLiteral("ComboBoxLabel1"));
    QFont fifteenPixels = explanation->font();
    fifteenPixels.setPixelSize(15);
    explanation->setFont(fifteenPixels);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explanation->setGeometry(10, 4, 320, 56);

    QLabel* mistakes = boldLabel(this, "FehlerLabel");
    mistakes->setGeometry(34, 62, 136, 18);
    QLabel* date = boldLabel(this, "DatumLabel");
    date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    date->setGeometry(170, 62, 136, 18);

    // The list shows each lesson's mistakes and date; the closed box shows the date of the pick.
    m_lessons = new QStandardItemModel(0, 2, this);
    m_lessonBox = new QComboBox(this);
    m_lessonBox->setObjectName(QStringLiteral("ComboBox1"));
    m_lessonBox->setModel(m_lessons);
    m_lessonBox->setModelColumn(DatumColumn);
    auto* list = new QTableView(m_lessonBox);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(false);
    m_lessonBox->setView(list);
    // After setView, which hands the table the box's model; before that the table has no columns
    // whose width could be set.
    list->setColumnWidth(MistakesColumn, 120);
    list->horizontalHeader()->setStretchLastSection(true);
    m_lessonBox->setGeometry(34, 82, 272, 24);
    // activated fires only for a user's choice, not for setCurrentIndex, so the -1 set by offer
    // leaves m_pick empty. The DatNr is read from the date column, the one item that holds it.
    connect(m_lessonBox, &QComboBox::activated, this, [this](int row) {
        m_pick = m_lessons->item(row, DatumColumn)->data(DatNrRole).toInt();
    });

    connect(button(this, "AllButton", 34), &QPushButton::clicked, this,
            [this] { done(AllChosen); });
    QPushButton* ok = button(this, "OKButton", 148);
    ok->setText(QStringLiteral("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button(this, "Cancel", 231), &QPushButton::clicked, this, &QDialog::reject);
}

void TAuswahlForm::offer(const QList<LessonRow>& repeatable)
{
    // Cleared so that a pick from an earlier showing is not returned again.
    m_pick.reset();
    m_lessons->removeRows(0, m_lessons->rowCount());
    const QLocale locale = m_language.locale();
    for (const LessonRow& lesson : repeatable) {
        auto* mistakes = new QStandardItem(QString::number(lesson.F));
        mistakes->setTextAlignment(Qt::AlignCenter);
        // Short date format of the interface language's locale.
        auto* datum = new QStandardItem(locale.toString(lesson.Datum, QLocale::ShortFormat));
        datum->setData(lesson.DatNr, DatNrRole);
        m_lessons->appendRow({mistakes, datum});
    }
    // Only a pick made during this showing counts, so the box starts empty.
    m_lessonBox->setCurrentIndex(-1);
}

// OK gives the pick, which is empty if the user pressed OK without choosing; the All button gives
// no pick with the all flag set; Cancel, the close button and any other code give a default
// Choice.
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
    // Centred in the available area of the primary screen, and left where it is without one.
    // Example: area centre (960, 520), dialog rect centre (169, 83), so the dialog moves to (791,
    // 437).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return choiceFor(exec());
}
