#pragma once

#include <QByteArray>
#include <QString>

// The text of a page an HTML view shows. HTML content of a questionnaire is written in the
// questionnaire's Windows-1252 bytes; a web page of rtfQuestions may name its own character set
// in a meta tag, which it is then read in.
namespace HtmlPage {

QString Decode(const QByteArray& bytes, bool pageFile);

} // namespace HtmlPage
