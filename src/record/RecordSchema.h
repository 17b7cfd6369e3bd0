#pragma once

#include "record/RecordResult.h"

class RecordConnection;

// The tables of the training record, created where a file is new and checked where it exists.
namespace RecordSchema {

// The format version kept in PRAGMA user_version of each of the three files.
inline constexpr int Version = 1;

// For each of Namen.DB, Dat.DB and SplStand.DB: a file without any table gets its table, its
// indexes and the version; a file with content must hold its table with every column and a
// version not newer than this one, or the store reports WrongLayout and changes nothing.
// Runs as one write transaction, so two windows opening at once create each table once.
RecordStatus prepare(RecordConnection& connection);

// Checks every table as `prepare` does, for an access that only reads: a missing table is
// WrongLayout here, since nothing may be created.
RecordStatus check(RecordConnection& connection);

} // namespace RecordSchema
