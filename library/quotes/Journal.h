// The journal file written by Protokol.
#pragma once

#include <string>

#include "frame/Platform.h"

namespace zentrik::quotes {

// protokol.dat in the directory recorded last, or in the process's current
// directory when none has been recorded yet.
std::string JournalPath();

// The bytes of one journal line: "text DD.MM.YY HH:MM:SS " and the line end,
// every LF written as the platform's text-file line end. A null text reads
// as empty.
std::string JournalLine(const char* text, const platform::LocalTime& now);

// Appends `bytes` to the file at `path` (created when missing) with one
// append of the whole buffer. False when the file cannot be opened or the
// write fails.
bool AppendWhole(const std::string& path, const std::string& bytes);

}  // namespace zentrik::quotes
