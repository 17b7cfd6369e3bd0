#pragma once

#include <QString>
#include <QStringList>

// A language file: 293 lines of Windows-1252 text in the order of the interface text table,
// the first of them the header.
namespace LanguageFile {

inline constexpr char Header[] = "** Language file Version 1.6 for Tavo **";
inline constexpr char Extension[] = "lgtv";

enum class Status { Valid, Missing, Invalid };

struct Contents {
    Status status = Status::Missing;
    QStringList lines; // what was read, also of an invalid file
};

Contents Read(const QString& path);

// The interface language code of a language file's name (without folder), compared exactly:
// English.lgtv 2, Deutsch.lgtv 3, Francais.lgtv 4, Espanol.lgtv 5, any other name 6.
int LanguageCodeOf(const QString& fileName);

} // namespace LanguageFile
