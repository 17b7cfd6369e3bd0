/*
 * Drives TAuswahlForm, a dialog that offers earlier lessons by date and returns the one picked,
 * all lessons, or none. Each test calls chooseLesson and acts on the dialog from a zero-delay
 * timer that fires while that call waits, then checks the returned choice. The form's texts, and
 * its layout when they change, are checked against the English and German texts that
 * InterfaceLanguage applies.
 */
#include "lesson/forms/AuswahlForm.h"

#include "ScriptedPrompter.h"
#include "languages/InterfaceLanguage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class AuswahlFormTest : public testing::Test {
protected:
    // Sets known English texts before each test, since the form takes its texts from the language.
    void SetUp() override { language.ApplyEnglishTexts(); }

    // Shows the choice for `lessons` and, while it is open, does what the learner does.
    LessonChoicePort::Choice choose(const QList<LessonRow>& lessons,
                                    const std::function<void()>& learner)
    {
        // The timer is queued before chooseLesson starts waiting, so it runs once the form is
        // showing; without it the call would wait for input that never comes.
        QTimer::singleShot(0, &form, [this, learner] {
            EXPECT_TRUE(form.isVisible());
            learner();
            // A learner who does nothing more leaves by Escape.
            if (form.isVisible())
                QTest::keyClick(&form, Qt::Key_Escape);
        });
        return form.chooseLesson(lessons);
    }

    QComboBox* box() { return form.findChild<QComboBox*>(QStringLiteral("ComboBox1")); }
    void click(const char* button) { form.findChild<QPushButton*>(QLatin1String(button))->click(); }
    // Picks the lesson in `row` with the keyboard, as a learner would.
    void pick(int row)
    {
        box()->setFocus();
        // Counts from the current index, pressing Down while below the row and Up while above it,
        // so it works from any starting pick.
        for (int step = box()->currentIndex(); step < row; ++step)
            QTest::keyClick(box(), Qt::Key_Down);
        for (int step = box()->currentIndex(); step > row; --step)
            QTest::keyClick(box(), Qt::Key_Up);
    }

    static LessonRow lesson(int DatNr, int F, int day)
    {
        LessonRow row;
        row.DatNr = DatNr;
        row.F = F;
        // Only the day differs, so the rows are dated in the order they are listed.
        row.Datum = QDateTime(QDate(2026, 12, day), QTime(9, 30));
        return row;
    }

    ScriptedPrompter prompter;
    InterfaceLanguage language{QString(), prompter};
    TAuswahlForm form{language};
    // The last of these rows is the latest, and DatNr 12 is what OK returns when nothing else is
    // picked.
    const QList<LessonRow> earlier{lesson(4, 3, 1), lesson(9, 1, 5), lesson(12, 2, 8)};
};

TEST_F(AuswahlFormTest, EachWayOutReturnsItsChoice)
{
    struct Case {
        const char* what;
        std::function<void()> learner;
        std::optional<int> repeated;
        bool all;
    };
    // OK returns the DatNr of the row picked, 9 for row 1. Cancel, Escape and closing return no
    // lesson. All returns all, whether or not a row was picked.
    const Case cases[] = {
        {"a pick, then OK",
         [this] {
             pick(1);
             click("OKButton");
         },
         9, false},
        {"OK as the box opens: the latest lesson with mistakes", [this] { click("OKButton"); }, 12,
         false},
        {"a pick, then Cancel",
         [this] {
             pick(2);
             click("Cancel");
         },
         std::nullopt, false},
        {"a pick, then Escape", [this] { pick(0); }, std::nullopt, false},
        {"All without a pick", [this] { click("AllButton"); }, std::nullopt, true},
        {"a pick, then All",
         [this] {
             pick(0);
             click("AllButton");
         },
         std::nullopt, true},
        {"closed by its frame", [this] { form.close(); }, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LessonChoicePort::Choice choice = choose(earlier, c.learner);
        EXPECT_EQ(choice.repeated, c.repeated);
        EXPECT_EQ(choice.all, c.all);
        // Every way out hides the form, so the next case can show it again.
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(AuswahlFormTest, EachShowingOffersTheLessonsAfreshWithTheLatestMistakesChosen)
{
    const auto first = choose(earlier, [&] {
        EXPECT_EQ(box()->count(), 3);
        EXPECT_EQ(box()->currentIndex(), 2) << "the latest lesson with mistakes is chosen";
        // The box shows the date in the language's short format, while the model's first column of
        // that row holds 2, the row's F value.
        EXPECT_EQ(box()->currentText(),
                  language.locale().toString(earlier[2].Datum, QLocale::ShortFormat));
        EXPECT_EQ(box()->model()->index(2, 0).data().toString(), QStringLiteral("2"));
        pick(0);
        click("OKButton");
    });
    EXPECT_EQ(first.repeated, 4);
    const auto again = choose(earlier, [&] {
        EXPECT_EQ(box()->currentIndex(), 2) << "the pick of the showing before does not count";
        click("OKButton");
    });
    EXPECT_EQ(again.repeated, 12);

    // A lesson without mistakes (one never finished) is offered but not chosen.
    LessonRow unfinished = lesson(15, 0, 9);
    const auto withoutMistakes = choose({unfinished}, [&] {
        EXPECT_EQ(box()->count(), 1);
        // With no row chosen, the index is -1 and OK returns no lesson.
        EXPECT_EQ(box()->currentIndex(), -1);
        click("OKButton");
    });
    EXPECT_EQ(withoutMistakes.repeated, std::nullopt);
    // The chosen row is earlier[0] even though unfinished is dated later.
    const auto latestWithMistakes = choose({earlier[0], unfinished}, [&] {
        EXPECT_EQ(box()->currentIndex(), 0);
        click("OKButton");
    });
    EXPECT_EQ(latestWithMistakes.repeated, 4);

    // A learner without an earlier repeatable lesson can only start the ordinary lesson.
    const auto none = choose({}, [&] { click("OKButton"); });
    EXPECT_EQ(none.repeated, std::nullopt);
    EXPECT_FALSE(none.all);
}

TEST_F(AuswahlFormTest, TheTextsFollowTheInterfaceLanguage)
{
    // Reads a label's or a button's text by object name.
    const auto text = [&](const char* name) {
        QObject* control = form.findChild<QObject*>(QLatin1String(name));
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        return qobject_cast<QPushButton*>(control)->text();
    };
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Choice"));
    // One paragraph that the label wraps at its own width: the break placed for another font
    // would leave "answered" alone on a line in the middle of the phrase.
    EXPECT_EQ(text("ComboBoxLabel1"),
              QStringLiteral("If you want to repeat only the questions, you answered wrong, then "
                             "choose a lesson here!"));
    EXPECT_EQ(text("FehlerLabel"), QStringLiteral("Number of mistakes"));
    EXPECT_EQ(text("DatumLabel"), QStringLiteral("Date"));
    EXPECT_EQ(text("AllButton"), QStringLiteral("&All"));
    EXPECT_EQ(text("Cancel"), QStringLiteral("&Cancel"));
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Cancel"))->toolTip(),
              QStringLiteral("Begin with new Questionnaire"));
    // Applying German updates the existing form's texts in place.
    language.ApplyGermanTexts();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Auswahl"));
    EXPECT_EQ(text("AllButton"), QStringLiteral("&Alle"));
    EXPECT_EQ(text("Cancel"), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(text("DatumLabel"), QStringLiteral("Datum"));
    EXPECT_EQ(text("ComboBoxLabel1"),
              QStringLiteral("Falls Sie nur früher falsch beantwortete Fragen wiederholen wollen, "
                             "so wählen Sie hier eine Übung aus!"));

    // The German explanation wraps to more lines than the English one: the dialog grows to show
    // all of it, and the buttons stay below it, inside the dialog.
    const auto* explanation = form.findChild<QLabel*>(QStringLiteral("ComboBoxLabel1"));
    const auto* cancel = form.findChild<QWidget*>(QStringLiteral("Cancel"));
    // Cancel's rectangle in form coordinates, so it can be compared with the label's geometry and
    // the form's own rectangle.
    const QRect cancelPlace(cancel->mapTo(&form, QPoint(0, 0)), cancel->size());
    // heightForWidth gives the height the wrapped text needs at the label's width, so a shorter
    // label would cut off lines.
    EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()));
    EXPECT_GT(cancelPlace.top(), explanation->geometry().bottom());
    EXPECT_TRUE(form.rect().contains(cancelPlace));
    EXPECT_GE(form.height(), 167);
}

} // namespace
