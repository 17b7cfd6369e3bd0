#pragma once

#include <QFlags>

// What the checker is asked to look for or to let pass (`Options`). The checker's own word loop
// honours spoIgnoreAllCaps, spoIgnoreMixedDigits, spoIgnoreRomanNumerals and spoFindRepeatWord for
// both engines. Neither Hunspell nor ispell judges sentences, spaces or the order of suggestions,
// so the other options have no effect here; they are kept so that settings naming them still
// read.
enum TSpellOption {
    spoSuggestFromUserDict = 0x1,
    spoIgnoreAllCaps = 0x2,
    spoIgnoreMixedDigits = 0x4,
    spoIgnoreRomanNumerals = 0x8,
    spoFindUncappedSentences = 0x10,
    spoFindMissingSpaces = 0x20,
    spoFindRepeatWord = 0x40,
    spoFindExtraSpaces = 0x80,
    spoFindSpacesBeforePunc = 0x100,
    spoFindSpacesAfterPunc = 0x200,
    spoRateSuggestions = 0x400,
    spoFindInitialNumerals = 0x800,
};
Q_DECLARE_FLAGS(TSpellOptions, TSpellOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSpellOptions)

// The options the checker starts with.
inline constexpr TSpellOptions DefaultSpellOptions{spoSuggestFromUserDict | spoIgnoreAllCaps |
                                                   spoIgnoreMixedDigits | spoIgnoreRomanNumerals};
