#pragma once

class InterfaceLanguage;
class ProgramFolder;
class Prompter;
class SettingsList;
class SpellLanguageChoice;
class ZoomPort;

// What a composer window takes from the program around it: the program folder, the interface
// language, the boxes, the settings list (for the own font), the spell-check languages of the run
// and the one zoom window. The main window gives its own; a test gives its fixtures.
struct ComposerContext {
    const ProgramFolder& programFolder;
    InterfaceLanguage& language;
    Prompter& prompter;
    SettingsList& settings;
    SpellLanguageChoice& spellLanguages;
    ZoomPort& zoom;
};
