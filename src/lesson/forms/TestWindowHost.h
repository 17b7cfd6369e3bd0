#pragma once

#include <QString>

class InterfaceLanguage;
class LessonChoicePort;
class ProgramFolder;
class Prompter;
class RandomSource;
class TestEnvironment;

// What a test window asks of the program around it: the program folder, the interface language,
// the boxes, the options and sounds, the lesson choice, and the windows of the whole run. The main
// window answers for the running program, a test for its window tests.
class TestWindowHost {
public:
    virtual ~TestWindowHost() = default;

    virtual const ProgramFolder& programFolder() const = 0;
    virtual InterfaceLanguage& language() = 0;
    virtual Prompter& prompter() = 0;
    virtual TestEnvironment& testEnvironment() = 0;
    virtual LessonChoicePort& lessonChoice() = 0;
    virtual RandomSource& random() = 0;

    virtual void PlayIfSoundOn(const QString& path) = 0;
    // Opens a link or file with its program; a file that cannot be found is reported.
    virtual bool OpenLink(const QString& link, const QString& baseFolder) = 0;
    // The results table of a questionnaire file, modal.
    virtual void showResultsTable(const QString& Datei) = 0;
    // A rich text document shown modally and read-only.
    virtual void showDocument(const QString& path) = 0;
    // The main window out of the way while another program shows an explanation, and back.
    virtual void minimiseMainWindow(bool minimised) = 0;
    // The questionnaire named on the command line, once; empty when there is none.
    virtual QString takeStartFile() = 0;
};
