/*
 * Sets the texts of a window's rows in the interface text table on the window and its named
 * controls, and sets them again whenever the language changes. apply walks the rows of the window
 * class, finds each row's target (the window itself for an empty control name, otherwise a control
 * found by object name), and acts on the row's property: a caption, a hint or a column title.
 * Hints are split at the first '|' into tool tip and status bar text. attach runs apply once and
 * connects it to InterfaceLanguage::changed, with the window as the connection's context.
 */
#include "languages/forms/WindowTexts.h"

#include "languages/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QWidget>

namespace {

// The menu is tested before the window case because a menu is itself a window, so it gets the
// title a menu bar shows. A child widget of any other kind that is not a window is left unchanged.
void setCaption(QObject* target, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(target))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(target))
        menu->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(text);
    else if (auto* widget = qobject_cast<QWidget*>(target); widget && widget->isWindow())
        widget->setWindowTitle(text);
}

// Nothing happens for a target that is not a table view, or whose model is not set yet; the model
// decides what to do with the column number.
void setColumnTitle(QObject* target, int column, const QString& text)
{
    if (auto* table = qobject_cast<QTableView*>(target); table && table->model())
        table->model()->setHeaderData(column, Qt::Horizontal, text);
}

// The control of a window by its name. Windows inside it (the MDI children of the main window, its
// dialogs) have texts of their own and controls that may bear the same names, so the search does
// not enter them.
QObject* findControl(const QObject* parent, const QString& name)
{
    // Direct children are all compared before any grandchild, so a control right in the window
    // wins over a deeper one of the same name.
    for (QObject* child : parent->children()) {
        if (child->objectName() == name)
            return child;
    }
    // The search then goes depth first, child by child, skipping MDI children and dialogs with all
    // their contents.
    for (QObject* child : parent->children()) {
        if (qobject_cast<QMdiSubWindow*>(child) || qobject_cast<QDialog*>(child))
            continue;
        if (QObject* found = findControl(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

namespace WindowTexts {

// "Save|Saves the file" gives the tool tip "Save" and the status text "Saves the file"; a hint
// without a bar, "Save", gives "Save" for both.
void setHint(QObject* target, const QString& hint)
{
    const QString tip = shortHint(hint);
    const QString status = longHint(hint);
    if (auto* action = qobject_cast<QAction*>(target)) {
        // An action with an empty short hint still gets a tool tip: its caption without the '&'
        // mnemonic markers, so "&Open" shows "Open". A widget gets an empty tool tip instead.
        action->setToolTip(tip.isEmpty() ? action->text().remove(QLatin1Char('&')) : tip);
        action->setStatusTip(status);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(tip);
        widget->setStatusTip(status);
    }
}

QString shortHint(const QString& hint)
{
    // The part before the first bar, or the whole hint when it has none.
    return hint.section(QLatin1Char('|'), 0, 0);
}

QString longHint(const QString& hint)
{
    // Only the first bar splits: "a|b|c" gives the long hint "b|c".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void apply(QWidget* window, const QString& windowClass, const InterfaceLanguage& language)
{
    // A property "columnN" sets title N: "column3" sets column 3, and a suffix that is not a
    // number gives column 0.
    for (const InterfaceTexts::WindowText& text : language.texts().windowTexts(windowClass)) {
        QObject* target = text.control.isEmpty() ? static_cast<QObject*>(window)
                                                 : findControl(window, text.control);
        // A row whose control is not found is skipped without notice.
        if (!target)
            continue;
        // The window's own caption is its title also inside an MDI frame, which shows it.
        if (text.property == QLatin1String("caption") && target == window)
            window->setWindowTitle(text.text);
        else if (text.property == QLatin1String("caption"))
            setCaption(target, text.text);
        else if (text.property == QLatin1String("hint"))
            setHint(target, text.text);
        else if (text.property.startsWith(QLatin1String("column")))
            setColumnTitle(target, text.property.mid(6).toInt(), text.text);
    }
}

// The window is the context of the connection, so the connection ends when the window is
// destroyed; `language` is captured by reference and must outlive the window.
void attach(QWidget* window, const QString& windowClass, InterfaceLanguage& language)
{
    apply(window, windowClass, language);
    QObject::connect(&language, &InterfaceLanguage::changed, window,
                     [window, windowClass, &language] { apply(window, windowClass, language); });
}

} // namespace WindowTexts
