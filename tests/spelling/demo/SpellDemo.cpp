// A text field with the spell checker and its language chooser, to try the checker by hand and to
// take pictures of its dialog:
//   spell_demo [--german] [--modal] [--html] [--language=NAME --type=SPELLER-TYPE] [FOLDER]
// --german shows the checker's German texts; --language and --type choose as settings lines 8
// and 22 do ("German (Germany)", "sptISpell"); FOLDER keeps the words added (default: a
// temporary folder, so each run starts without them).

#include "languages/InterfaceTexts.h"
#include "platform/forms/QtPrompter.h"
#include "spelling/SpellLanguageChoice.h"
#include "spelling/forms/SpellChecker.h"
#include "spelling/forms/SpellLanguageComboBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Options are removed from the list as they are read, so what is left at the end is the
    // optional FOLDER.
    QStringList arguments = app.arguments().mid(1);
    const auto option = [&](const QString& name) {
        // Removes every copy of the option, so an option given twice is still just true.
        return arguments.removeAll(name) > 0;
    };
    const bool german = option(QStringLiteral("--german"));
    const bool modal = option(QStringLiteral("--modal"));
    const bool html = option(QStringLiteral("--html"));
    const auto value = [&](const QString& name) {
        for (const QString& argument : std::as_const(arguments)) {
            // The first argument with the prefix wins and is removed. "--type=sptISpell" gives
            // "sptISpell", and an absent option gives an empty string.
            if (argument.startsWith(name)) {
                arguments.removeOne(argument);
                return argument.mid(name.size());
            }
        }
        return QString();
    };
    const QString language = value(QStringLiteral("--language="));
    const QString type = value(QStringLiteral("--type="));
    // The folder is deleted with its contents when main returns, so words added to it are gone on
    // the next run.
    QTemporaryDir scratch;
    // This must follow the option parsing, or a leftover option would be taken for the folder.
    const QString userFolder = arguments.value(0, scratch.path());

    InterfaceTexts texts;
    texts.applyBuiltIn(german ? TextTable::Column::German : TextTable::Column::English);
    QtPrompter prompter;
    SpellLanguageChoice languages(
        buildSpellLanguageList(SpellDictionarySources::installed(userFolder), loLocalized));
    languages.restore(language, type);

    QWidget window;
    window.setObjectName(QStringLiteral("SpellDemo"));
    window.setWindowTitle(QStringLiteral("Spell checker"));
    auto* chooser = new TSpellLanguageComboBox(languages, &window);
    auto* check = new QPushButton(QStringLiteral("Spell check (F7)"), &window);
    check->setObjectName(QStringLiteral("Spellcheck"));
    check->setShortcut(Qt::Key_F7);
    auto* text = new QTextEdit(&window);
    text->setObjectName(QStringLiteral("RxRichMemo"));
    // Misspellings in both languages and the doubled "the the" give the checker something to stop
    // at, the repeat together with the option set below.
    text->setHtml(QStringLiteral(
        "<p>The quick brown fox <b>jumpd</b> over the lazzy dog, and the the cat sat still.</p>"
        "<p>Der Hund lief über die Strasse zum Hauz, und die Mädchen warteten drausen.</p>"));
    auto* row = new QHBoxLayout;
    row->addWidget(chooser);
    row->addWidget(check);
    row->addStretch();
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(row);
    layout->addWidget(text);

    // Declared after the window and text, so it is destroyed before them while the connection's
    // lambda refers to both.
    TSpellChecker checker(texts, prompter, userFolder);
    checker.CustomDict = userFolder;
    checker.Caption = german ? QStringLiteral("Sprache %s") : QStringLiteral("Language %s");
    checker.FinishMessage = german ? QStringLiteral("Rechtschreibeprüfung ist beendet!")
                                   : QStringLiteral("Spell check is completed!");
    checker.ModalDialog = modal;
    checker.HTMLSupport = html;
    // Adds the repeated-word search to the options the checker already has.
    checker.Options |= spoFindRepeatWord;
    chooser->drive(checker);
    // With the checker as context, the connection ends when the checker is destroyed; the captured
    // references stay valid while exec runs.
    QObject::connect(check, &QPushButton::clicked, &checker,
                     [&] { checker.SpellCheckControl(text); });

    window.resize(640, 300);
    window.show();
    return app.exec();
}
