// The journal: each Protokol call appends "text DD.MM.YY HH:MM:SS " and a
// line end to protokol.dat in the working directory recorded last. Before any
// entry has recorded a directory the process's current directory is used.
// A journal that cannot be opened or written is skipped silently: the call
// never fails.
//
// Each line is formatted in memory and appended with one write to a file
// opened for appending only, so that lines written at the same time by
// several threads or processes never mix, whatever their length: the
// system places each append at the end of the file as a whole (O_APPEND on
// POSIX, FILE_APPEND_DATA on Windows). The file is written as bytes; the
// line ends of a text-mode file are produced here (on Windows every LF of
// the line, the caller's included, becomes CR LF, as the C runtime's text
// mode writes it).
#include "Journal.h"

#include <cstdio>
#include <string>

#include "frame/Platform.h"
#include "frame/WorkingDirectory.h"
#include "zentrik/zentrik.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zentrik::quotes {

// Full path of the journal file.
std::string JournalPath() {
    std::string directory = RecordedDirectory();
    if (directory.empty()) directory = platform::CurrentDirectory();
    if (directory.empty()) return "protokol.dat";
    const std::string separator = platform::PathSeparator();
    // A root directory such as "/" already ends with the separator.
    if (directory.size() < separator.size() ||
        directory.compare(directory.size() - separator.size(), separator.size(), separator) != 0) {
        directory += separator;
    }
    return directory + "protokol.dat";
}

std::string JournalLine(const char* text, const platform::LocalTime& now) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%02u.%02u.%02u %02u:%02u:%02u", static_cast<unsigned>(now.day),
                  static_cast<unsigned>(now.month), static_cast<unsigned>(now.year % 100),
                  static_cast<unsigned>(now.hour), static_cast<unsigned>(now.minute),
                  static_cast<unsigned>(now.second));
    std::string line = text != nullptr ? text : "";
    line += ' ';
    line += stamp;
    line += " \n";
    const std::string lineEnd = platform::LineEnd();
    if (lineEnd == "\n") return line;
    std::string translated;
    translated.reserve(line.size() + line.size() / 8 + lineEnd.size());
    for (const char c : line) {
        if (c == '\n') {
            translated += lineEnd;
        } else {
            translated += c;
        }
    }
    return translated;
}

bool AppendWhole(const std::string& path, const std::string& bytes) {
#if defined(_WIN32)
    // Append access only: every WriteFile lands at the end of the file as a
    // whole, also against other processes.
    const HANDLE file =
        CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const std::size_t left = bytes.size() - written;
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD done = 0;
        ok = WriteFile(file, bytes.data() + written, chunk, &done, nullptr) != 0 && done > 0;
        written += done;
    }
    CloseHandle(file);
    return ok;
#else
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) return false;
    bool ok = true;
    std::size_t written = 0;
    // One write of the whole line; the loop only continues a write that the
    // system cut short (a full disk, a signal).
    while (ok && written < bytes.size()) {
        const ssize_t done = ::write(file, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR) continue;
        ok = done > 0;
        if (ok) written += static_cast<std::size_t>(done);
    }
    ::close(file);
    return ok;
#endif
}

}  // namespace zentrik::quotes

extern "C" ZENTRIK_API void ZENTRIK_CALL Protokol(const char* text) {
    try {
        const std::string path = zentrik::quotes::JournalPath();
        const std::string line = zentrik::quotes::JournalLine(text, zentrik::platform::Now());
        zentrik::quotes::AppendWhole(path, line);
    } catch (...) {
        // An allocation failure only loses the line.
    }
}
