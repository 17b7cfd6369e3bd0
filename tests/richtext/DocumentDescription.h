#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <memory>

// Helpers of the rich text tests.

// A document read from RTF; fails the test when the reader refuses the input.
std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf);

// "{\rtf1\ansi " + body + "}": a small RTF document around a body.
QByteArray rtfDocument(const QByteArray& body);

// The first table of the document, or nullptr.
const class QTextTable* firstTable(const QTextDocument& document);

// The document as lines of text that name every format property the RTF layer reads and writes:
// one line per paragraph (where it is: body, table cell, list) and one per run of text. Two
// documents with the same description show the same.
QStringList describe(const QTextDocument& document);
