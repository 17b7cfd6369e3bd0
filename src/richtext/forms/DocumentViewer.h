#pragma once

#include <QString>

class Prompter;
class QWidget;

// Shows a rich text document modally and read-only, as an explanation of a question is read. A
// file that cannot be found or read is reported instead: "Could not find the file:" with its path,
// or the reader's error.
namespace DocumentViewer {

void show(const QString& path, const QString& notFoundText, Prompter& prompter, QWidget* parent);

} // namespace DocumentViewer
