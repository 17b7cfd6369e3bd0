#pragma once

#include "platform/LineFile.h"
#include "record/RankingModel.h"
#include "record/TrainingRecord.h"

#include <QDialog>

#include <optional>

class InterfaceLanguage;
class PrinterChooser;
class Prompter;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;
class QToolBar;

// The results table: the ranking of one questionnaire file, best first, which can be printed and
// saved as text. One window for the whole run, shown modally; its questionnaire box keeps its
// text between showings. The window reads the training record only: looking at the results never
// creates or changes a file.
class TScoreForm : public QDialog {
    Q_OBJECT

public:
    TScoreForm(QString programDir, InterfaceLanguage& language, Prompter& prompter,
               PrinterChooser& printers, QWidget* parent = nullptr);
    ~TScoreForm() override;

    // What a test window puts into the questionnaire box before it shows the results.
    void setQuestionnaireFile(const QString& Datei);
    QString questionnaireFile() const;

    void PrintButtonClick();
    void ExportButtonClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    // The box's text chosen: spelled as the record lists it, and ranked unless it is already.
    void chooseFile();
    void OpenRanking();
    // The record, the list of files and the ranking read anew, keeping the place in the grid.
    void readAgain();
    void fillQuestionnaireList();
    // Shows `typed` in the box as the list spells it, and that item as the current one; returns
    // its index, or -1 for a text the list does not hold.
    int showFile(const QString& typed);
    void applyCaption();
    void placeControls();
    void reportRecordError(const RecordError& error);
    void showProblem(const RecordError& error);
    // The export's lines; nothing when the user cancelled.
    std::optional<LineFile::Lines> exportLines(const RankedRows& rows);
    QString text(const char* key) const;
    QString describe(const RecordError& error) const;
    // Prints the window's image onto `printer`; false when the printer cannot be used.
    bool printImage(QPrinter& printer);

    QString m_programDir;
    InterfaceLanguage& m_language;
    Prompter& m_prompter;
    PrinterChooser& m_printers;
    TTrainingRecord m_record;
    RankingModel m_ranking;
    // The file the caption names; none until a ranking was opened for a file.
    std::optional<QString> m_captionFile;
    bool m_printing = false;
    // The showing read the record just now: its activation need not read it again.
    bool m_readOnShow = false;

    QToolBar* m_toolBar = nullptr;
    QComboBox* m_questionnaireBox = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_problemLabel = nullptr;
    QLabel* m_printLabel = nullptr;
    QPushButton* m_okButton = nullptr;
};
