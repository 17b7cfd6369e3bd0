#pragma once

#include <QString>

// The two kinds of spelling engine a language can be checked with. The settings file stores the
// kind by these names.
enum TSpellerType { sptMSOffice, sptISpell };

QString spellerTypeName(TSpellerType type);
