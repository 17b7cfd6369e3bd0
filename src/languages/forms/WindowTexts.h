#pragma once

#include <QString>

class InterfaceLanguage;
class QObject;
class QWidget;

// How a window takes its texts from the interface text table: call `attach` once when the window
// is created. The window receives its texts at once and again at every change of language, for as
// long as it exists. Its rows are the table's keys "ClassName.Control.property"; the controls are
// found by their object names.
namespace WindowTexts {

void attach(QWidget* window, const QString& windowClass, InterfaceLanguage& language);

// Sets the texts of `windowClass` on `window` and its children now.
void apply(QWidget* window, const QString& windowClass, const InterfaceLanguage& language);

// Sets a hint "short|long" on a widget or action as its tool tip and status bar text.
void setHint(QObject* target, const QString& hint);

// "Short|long": the tool tip and the status bar text of a two-part hint.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);

} // namespace WindowTexts
