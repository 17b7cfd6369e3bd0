#pragma once

#include "composer/ZoomPort.h"

#include <QDialog>

class InterfaceLanguage;
class ProgramFolder;
class Prompter;
class SpellLanguageChoice;

// The zoom window: one for the whole run, made at start-up and shown modally, on top, by whichever
// composer zooms a field. A large plain-text editor with undo, redo and its own spell check, the
// conversions between characters beyond the code page and HTML numeric character references, and
// a preview of HTML content. It takes its texts from the interface language at every change.
class TZoomForm : public QDialog, public ZoomPort {
    Q_OBJECT

public:
    static constexpr int HelpContext = 18;

    TZoomForm(InterfaceLanguage& language, Prompter& prompter, const ProgramFolder& programFolder,
              SpellLanguageChoice& spellLanguages, QWidget* parent = nullptr);
    ~TZoomForm() override;

    QString zoom(const QString& text, const QString& fontName, bool htmlPage) override;
};
