#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a content field (the question, answers A to D) holds, and where the files it names lie.
namespace Content {

inline constexpr char HtmlMarker[] = "<!--html-->";

enum class Kind {
    Html,         // a line of HTML markup, marker included
    RichTextFile, // an existing .rtf file in rtfQuestions
    WebPageFile,  // an existing .htm or .html file in rtfQuestions
    OtherFile,    // any other existing file in rtfQuestions, opened by its associated program
    PlainText,    // everything else, among it a name of a file that does not exist
};

// The folders of one questionnaire file. Folder paths end with "/".
struct Folders {
    explicit Folders(const QString& questionnairePath);

    QString questionnaireFolder;
    QString rtfQuestions;    // inside the questionnaire folder: files named by content fields
    QString knowledgeBeside; // beside the questionnaire folder: explanation files, searched first
    QString knowledgeInside; // inside the questionnaire folder: explanation files, searched second
};

struct Classified {
    Kind kind = Kind::PlainText;
    QString filePath; // the file on disk, for the file kinds
};

bool IsHtml(QByteArrayView field);

// `field` is the file's bytes; a name in it is read as Windows-1252 and may use "\" and differ in
// letter case from the file on disk.
Classified Classify(QByteArrayView field, const QString& rtfQuestionsFolder);

// The file of an explanation file name: in Knowledge beside the questionnaire folder when it is
// there, otherwise in Knowledge inside it (whether or not it exists, so the caller can report it).
QString FindExplanationFile(QByteArrayView fileName, const Folders& folders);
// An explanation for the rich text editor rather than for the associated program.
bool IsRichTextExplanation(QByteArrayView fileName);

// The temporary file in which HTML content of slot 0 (question) to 4 (answer D) is shown.
QString HtmlFileName(int slot);

} // namespace Content
