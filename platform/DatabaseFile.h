#pragma once

#include <QString>

// Whole-file work on a database file with no connection of the program open on it: telling what
// a file is, consistent copies, checks and the atomic swap of a rebuilt file.
namespace DatabaseFile {

enum class Kind {
    Missing,
    Ours, // an SQLite file marked as Tavolite's
    Foreign, // an SQLite file of another program
    NotDatabase, // no SQLite header (or one damaged past reading)
};

// From the file's first bytes alone: nothing is opened through the engine, nothing written.
Kind inspect(const QString &path);

// A consistent copy at target through the engine's backup: the journal of an interrupted write
// is played back first and the copy is read in one transaction, so another program writing
// meanwhile never leaves a half-written state in it. target must not exist; on failure none is
// left.
bool backupTo(const QString &source, const QString &target, QString *error = nullptr);

// "ok" for a sound file of ours, otherwise what is wrong; opened read-only.
QString check(const QString &path);

// The side files the engine keeps beside a database file while writing it.
const char *const *sideSuffixes(); // "-journal", "-wal", "-shm", nullptr-terminated

// Puts replacement in the place of target by one rename (the old file is never missing), after
// taking away target's side files so that no journal of the old file meets the new one.
bool replace(const QString &replacement, const QString &target, QString *error = nullptr);

// A raw copy of the file and of its side files, for a file the engine cannot read; target must
// not exist.
bool copyRaw(const QString &source, const QString &target, QString *error = nullptr);

} // namespace DatabaseFile
