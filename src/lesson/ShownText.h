#pragma once

#include <QByteArray>
#include <QString>

// What a slot of the test window shows as text for a content field: the plain text of a rich
// text file in rtfQuestions (hidden text left out), "file:rtfQuestions\" and the name for another
// file there, the field itself for HTML and plain text. It decides whether answers C and D can be
// chosen, and it is what a typed answer is compared with, in Windows-1252 bytes.
QByteArray ShownText(const QByteArray& field, const QString& rtfQuestionsFolder);
