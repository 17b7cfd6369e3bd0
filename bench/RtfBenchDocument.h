#pragma once

#include <QByteArray>

// The benchmark's RTF document: about 5 MB of paragraphs with bold and italic runs in several
// fonts and colours, characters outside Windows-1252 as \uN, and two tables. The same every time.
QByteArray rtfBenchDocument();
