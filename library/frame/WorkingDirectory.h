// The library's record of the working directory: every indicator entry and
// the quote import record the process's current directory, and the journal
// and the spreadsheet export write their files there.
#pragma once

#include <cstddef>
#include <string>

namespace zentrik {

// Records the process's current directory as the library's working
// directory (read later by the journal). Safe from several threads at once
// and free of allocation: the directory is read into a buffer on the stack
// and published into a fixed process-wide buffer under a sequence counter;
// the call that publishes last wins. A directory longer than
// kMaxRecordedDirectory characters (or one that cannot be read) records
// nothing, and the earlier recording stays.
void RecordWorkingDirectory();

// Longest directory that RecordWorkingDirectory keeps.
inline constexpr std::size_t kMaxRecordedDirectory = 4095;

// The directory recorded last; empty before any call recorded one.
std::string RecordedDirectory();

}  // namespace zentrik
