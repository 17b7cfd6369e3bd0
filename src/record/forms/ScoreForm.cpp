#include "record/forms/ScoreForm.h"

#include "languages/FileProblems.h"
#include "languages/InterfaceLanguage.h"
#include "languages/forms/WindowTexts.h"
#include "platform/LineFile.h"
#include "platform/Prompter.h"
#include "platform/forms/ContextHelp.h"
#include "platform/forms/PrinterChooser.h"
#include "platform/forms/WaitCursor.h"
#include "platform/forms/WindowPieces.h"
#include "record/RankingExport.h"
#include "record/RecordProblems.h"
#include "record/forms/GridColumns.h"

#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString WindowClass = QStringLiteral("TScoreForm");
constexpr int ResultsHelpContext = 8;
constexpr int ToolBarHeight = 29;
// The window shrinks by this much while it prints, since the tool bar and OK are hidden.
constexpr int PrintingShrink = 30;
// The controls below the grid keep these distances from the bottom edge of the client area.
constexpr int GridBottomMargin = 102;
constexpr int LabelTopFromBottom = 80;
constexpr int OkTopFromBottom = 48;
constexpr int ColumnWidths[] = {42, 295, 75, 42, 42, 150};

QWidget* gap(QWidget* parent, int width)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedWidth(width);
    return spacer;
}

QToolButton* toolButton(QToolBar* bar, const char* objectName, const char* icon)
{
    return WindowPieces::addToolButton(
        bar, objectName, QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon))));
}

} // namespace

TScoreForm::TScoreForm(QString programDir, InterfaceLanguage& language, Prompter& prompter,
                       PrinterChooser& printers, QWidget* parent)
    : QDialog(parent)
    , m_programDir(std::move(programDir))
    , m_language(language)
    , m_prompter(prompter)
    , m_printers(printers)
{
    setObjectName(WindowClass);
    // Closed by OK or the close button only: the title bar has no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMaximizeButtonHint);
    setProperty(ContextHelp::PropertyName, ResultsHelpContext);
    setSizeGripEnabled(true);
    buildControls();
    resize(720, 440);

    m_ranking.setLocale(language.locale());
    WindowTexts::attach(this, WindowClass, language);
    connect(&language, &InterfaceLanguage::changed, this, [this] {
        m_ranking.setLocale(m_language.locale());
        GridColumns::widenToFit(m_grid, true);
        applyCaption();
    });
    // Ranked once the user has chosen: from the list, by Return, or by leaving the box; never at
    // each key, since a ranking may take a while over a large record.
    m_questionnaireBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(m_questionnaireBox, &QComboBox::currentIndexChanged, this, &TScoreForm::chooseFile);
    connect(m_questionnaireBox->lineEdit(), &QLineEdit::editingFinished, this,
            &TScoreForm::chooseFile);
    // Return in the box chooses the file typed; it does not close the window by its OK button.
    // The box takes the keys itself and hands them to its line directly, past any filter there.
    m_questionnaireBox->installEventFilter(this);
}

TScoreForm::~TScoreForm()
{
    // The box loses the focus while the window's children are deleted, after its members are
    // gone: that must not choose a file any more.
    m_questionnaireBox->disconnect(this);
    m_questionnaireBox->lineEdit()->disconnect(this);
}

void TScoreForm::buildControls()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setFixedHeight(ToolBarHeight);
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->addWidget(gap(m_toolBar, 8));
    connect(toolButton(m_toolBar, "PrintButton", "print"), &QToolButton::clicked, this,
            &TScoreForm::PrintButtonClick);
    m_toolBar->addWidget(gap(m_toolBar, 23));
    connect(toolButton(m_toolBar, "ExportButton", "export"), &QToolButton::clicked, this,
            &TScoreForm::ExportButtonClick);
    m_toolBar->addWidget(gap(m_toolBar, 23));
    m_questionnaireBox = new QComboBox(m_toolBar);
    m_questionnaireBox->setObjectName(QStringLiteral("ComboBox1"));
    m_questionnaireBox->setEditable(true);
    m_questionnaireBox->setInsertPolicy(QComboBox::NoInsert);
    m_questionnaireBox->setFixedWidth(197);
    m_toolBar->addWidget(m_questionnaireBox);
    // The close button stands at the right end however wide the window is.
    auto* stretch = new QWidget(m_toolBar);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(stretch);
    connect(toolButton(m_toolBar, "CloseButton", "close"), &QToolButton::clicked, this,
            &QDialog::accept);

    m_problemLabel = new QLabel(this);
    m_problemLabel->setObjectName(QStringLiteral("ProblemLabel"));
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setAlignment(Qt::AlignCenter);
    m_problemLabel->setMargin(16);
    m_problemLabel->hide();

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(&m_ranking);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    for (int column = 0; column < RankingModel::Columns; ++column)
        m_grid->setColumnWidth(column, ColumnWidths[column]);
    // Min and Sec keep their field names in every language.
    m_ranking.setHeaderData(RankingModel::MinColumn, Qt::Horizontal, QStringLiteral("Min"));
    m_ranking.setHeaderData(RankingModel::SecColumn, Qt::Horizontal, QStringLiteral("Sec"));

    m_printLabel = new QLabel(this);
    m_printLabel->setObjectName(QStringLiteral("Label1"));
    QFont large = m_printLabel->font();
    large.setPointSize(16);
    large.setBold(true);
    m_printLabel->setFont(large);

    m_okButton = new QPushButton(QStringLiteral("&OK"), this);
    m_okButton->setObjectName(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TScoreForm::setQuestionnaireFile(const QString& Datei)
{
    m_questionnaireBox->setEditText(Datei);
}

QString TScoreForm::questionnaireFile() const
{
    return m_questionnaireBox->currentText();
}

void TScoreForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_readOnShow = true;
    m_record.CloseTrainingRecord();
    const RecordStatus opened = m_record.OpenTrainingRecordToRead(m_programDir);
    m_problemLabel->hide();
    m_grid->show();
    if (!questionnaireFile().isEmpty())
        OpenRanking();
    if (!opened.ok()) {
        // No record yet is no fault: nobody has taken a test.
        if (opened.error().kind != RecordError::Kind::Absent)
            reportRecordError(opened.error());
        return;
    }
    fillQuestionnaireList();
}

void TScoreForm::fillQuestionnaireList()
{
    const RecordResult<QStringList> files = m_record.ListQuestionnaireFiles();
    if (!files.ok()) {
        reportRecordError(files.error());
        return;
    }
    const QString text = questionnaireFile();
    {
        const QSignalBlocker blocker(m_questionnaireBox);
        m_questionnaireBox->clear();
        m_questionnaireBox->addItems(*files);
    }
    showFile(text);
}

int TScoreForm::showFile(const QString& typed)
{
    // The file as the record spells it: the exact name, else the first that differs in case only.
    int listed = m_questionnaireBox->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (listed < 0)
        listed = m_questionnaireBox->findText(typed, Qt::MatchFixedString);
    const QSignalBlocker blocker(m_questionnaireBox);
    m_questionnaireBox->setCurrentIndex(listed);
    m_questionnaireBox->setEditText(listed >= 0 ? m_questionnaireBox->itemText(listed) : typed);
    return listed;
}

void TScoreForm::chooseFile()
{
    showFile(questionnaireFile());
    const QString chosen = questionnaireFile();
    if (m_ranking.hasRanking() && chosen == m_ranking.Datei())
        return;
    if (chosen.isEmpty() && !m_ranking.hasRanking())
        return;
    OpenRanking();
}

void TScoreForm::OpenRanking()
{
    m_ranking.close();
    const QString Datei = questionnaireFile();
    if (Datei.isEmpty())
        return;
    if (m_record.isOpen()) {
        const RecordStatus opened = m_ranking.open(m_record, Datei);
        if (!opened.ok())
            reportRecordError(opened.error());
        GridColumns::widenToFit(m_grid, true);
    }
    m_captionFile = Datei;
    applyCaption();
}

void TScoreForm::readAgain()
{
    const int row = m_grid->currentIndex().row();
    const int scrolled = m_grid->verticalScrollBar()->value();
    m_record.CloseTrainingRecord();
    const RecordStatus opened = m_record.OpenTrainingRecordToRead(m_programDir);
    if (!opened.ok()) {
        m_ranking.close();
        if (opened.error().kind != RecordError::Kind::Absent)
            showProblem(opened.error());
        return;
    }
    m_problemLabel->hide();
    m_grid->show();
    fillQuestionnaireList();
    OpenRanking();
    if (row >= 0 && row < m_ranking.rowCount())
        m_grid->selectRow(row);
    m_grid->verticalScrollBar()->setValue(scrolled);
}

bool TScoreForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_questionnaireBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseFile();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TScoreForm::event(QEvent* event)
{
    // What test windows and other copies of the program wrote while another window was active
    // shows when the user comes back; the showing itself has just read the record.
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        if (!std::exchange(m_readOnShow, false))
            readAgain();
    }
    return QDialog::event(event);
}

void TScoreForm::applyCaption()
{
    if (m_captionFile)
        setWindowTitle(m_language.slot(4) + QStringLiteral(": ") + *m_captionFile +
                       QStringLiteral(" - ") + Prompter::ProgramCaption());
}

void TScoreForm::reportRecordError(const RecordError& error)
{
    showProblem(error);
    // After the window is on the screen, so that the box stands in front of it.
    QTimer::singleShot(0, this, [this, error] {
        m_prompter.showError(Prompter::ProgramCaption(),
                             text("TScoreForm.RecordUnusable.message") + describe(error));
    });
}

void TScoreForm::showProblem(const RecordError& error)
{
    // In the place of the grid, so that the window still says why once the box is gone.
    m_problemLabel->setText(text("TScoreForm.RecordUnusable.message") + describe(error));
    m_problemLabel->show();
    m_grid->hide();
}

void TScoreForm::done(int result)
{
    m_ranking.close();
    m_record.CloseTrainingRecord();
    QDialog::done(result);
}

void TScoreForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void TScoreForm::placeControls()
{
    // While printing, the window shrinks without moving anything, so that it prints as it looked.
    if (m_printing)
        return;
    const int h = height();
    m_toolBar->setGeometry(0, 0, width(), ToolBarHeight);
    m_grid->setGeometry(0, ToolBarHeight, width(), std::max(0, h - GridBottomMargin));
    m_problemLabel->setGeometry(m_grid->geometry());
    m_printLabel->move(m_printLabel->x(), h - LabelTopFromBottom);
    m_okButton->adjustSize();
    m_okButton->move((width() - m_okButton->width()) / 2, h - OkTopFromBottom);
}

void TScoreForm::PrintButtonClick()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printers.choosePrinter(printer, this))
        return;

    m_printing = true;
    const QRect gridBefore = m_grid->geometry();
    m_toolBar->hide();
    m_okButton->hide();
    // The grid lies under the tool bar, so it moves up to the top while the bar is hidden.
    m_grid->move(0, 0);
    resize(width(), height() - PrintingShrink);
    const auto restore = qScopeGuard([&] {
        m_printLabel->clear();
        m_grid->setGeometry(gridBefore);
        resize(width(), height() + PrintingShrink);
        m_toolBar->show();
        m_okButton->show();
        m_printing = false;
        placeControls();
    });
    m_printLabel->setText(questionnaireFile());
    m_printLabel->adjustSize();
    m_printLabel->move((width() - m_printLabel->width()) / 2, m_printLabel->y());

    if (!printImage(printer)) {
        QString text = m_language.texts().text(QStringLiteral("TScoreForm.PrintFailed.message"));
        if (!printer.outputFileName().isEmpty())
            text += printer.outputFileName();
        m_prompter.showError(Prompter::ProgramCaption(), text);
    }
}

bool TScoreForm::printImage(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scale = std::min(page.width() / width(), page.height() / height());
    painter.scale(scale, scale);
    render(&painter);
    return painter.end();
}

void TScoreForm::ExportButtonClick()
{
    Prompter::FileDialog dialog;
    dialog.fileName = RankingExport::ProposedFileName(questionnaireFile());
    dialog.filter = QStringLiteral("Text Files (*.TXT)|*.txt|All Files|*.*");
    dialog.defaultExtension = QStringLiteral("txt");
    const QString path = m_prompter.saveFileName(dialog);
    if (path.isEmpty())
        return;
    LineFile::Lines lines;
    if (m_ranking.hasRanking()) {
        m_grid->setCurrentIndex(m_ranking.index(0, 0));
        // Read anew as a whole: a file that leaves out rows that could not be read would pass
        // for the complete ranking.
        std::optional<LineFile::Lines> made;
        {
            const WaitCursor wait;
            const RecordResult<RankedRows> rows = m_record.RankedResults(m_ranking.Datei());
            if (!rows.ok()) {
                m_prompter.showError(Prompter::ProgramCaption(),
                                     text("TScoreForm.ExportNotRead.message") +
                                         describe(rows.error()));
                return;
            }
            made = exportLines(*rows);
        }
        if (!made)
            return; // cancelled: the file is left as it was
        lines = std::move(*made);
    }
    const FileResult written = LineFile::write(path, lines);
    if (!written.ok())
        m_prompter.showError(
            Prompter::ProgramCaption(),
            FileProblems::message(QStringLiteral("TScoreForm.ExportFailed.message"), written,
                                  m_language.texts()));
}

std::optional<LineFile::Lines> TScoreForm::exportLines(const RankedRows& rows)
{
    // Shown only when the work takes longer than a second.
    QProgressDialog progress(text("TScoreForm.Exporting.message"),
                             text("TScoreForm.ExportCancel.caption"), 0, int(rows.size()), this);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    return RankingExport::Lines(rows, m_ranking.titles(), m_language.locale(),
                                [&progress](qsizetype done) {
                                    progress.setValue(int(done));
                                    return !progress.wasCanceled();
                                });
}

QString TScoreForm::text(const char* key) const
{
    return m_language.texts().text(QLatin1String(key));
}

QString TScoreForm::describe(const RecordError& error) const
{
    return RecordProblems::describe(error, m_language.texts());
}
