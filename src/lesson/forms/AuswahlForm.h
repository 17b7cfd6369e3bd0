#pragma once

#include "lesson/LessonSetUp.h"

#include <QDialog>

#include <optional>

class InterfaceLanguage;
class QComboBox;
class QLabel;
class QStandardItemModel;

// The lesson choice: when a known learner starts a new lesson, it offers to repeat only the
// questions answered wrongly in one earlier lesson, or every question together with every one
// ever answered wrongly ("&All"). One dialog for the whole run; each showing starts afresh.
class TAuswahlForm : public QDialog, public LessonChoicePort {
    Q_OBJECT

public:
    // What each way out of the dialog returns to the lesson set-up.
    enum Outcome { Cancelled = QDialog::Rejected, Confirmed = QDialog::Accepted, AllChosen };

    explicit TAuswahlForm(InterfaceLanguage& language, QWidget* parent = nullptr);

    Choice chooseLesson(const QList<LessonRow>& repeatable) override;

    // The lessons offered and the pick, for the showing that `chooseLesson` starts.
    void offer(const QList<LessonRow>& repeatable);
    // The choice that `outcome` makes of what was picked during this showing.
    Choice choiceFor(int outcome) const;

private:
    void buildControls();
    void fitExplanation();

    InterfaceLanguage& m_language;
    QLabel* m_explanation = nullptr;
    QWidget* m_choicePanel = nullptr;
    QComboBox* m_lessonBox = nullptr;
    QStandardItemModel* m_lessons = nullptr;
    std::optional<int> m_pick;
};
