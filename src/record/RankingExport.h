#pragma once

#include "platform/LineFile.h"
#include "record/RankedRows.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The results table saved as comma-separated text: a header line of column titles, then one line
// per ranked lesson, Windows-1252.
namespace RankingExport {

// The file name proposed for the questionnaire box's text: the text without its last four
// characters (its extension), or unchanged when it is shorter than that.
QString ProposedFileName(const QString& boxText);

// The lines of the file for the ranked rows under the grid's column titles (Rank, Name,
// % correct, Min, Sec and Date). A field that holds a comma, a double quote or a line break is
// quoted, its quotes doubled, so that it stays one field for every program that reads the file.
// Datum is written as the grids show it, in the language of `locale`. `goOn`, when given, hears
// now and then how many rows are done; when it answers false the lines are given up and nothing
// is returned.
std::optional<LineFile::Lines> Lines(const RankedRows& rows, const QStringList& titles,
                                     const QLocale& locale,
                                     const std::function<bool(qsizetype done)>& goOn = {});

} // namespace RankingExport
