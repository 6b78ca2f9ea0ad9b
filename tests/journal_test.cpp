// The journal file protokol.dat.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "TempDir.h"
#include "frame/Frame.h"
#include "frame/Platform.h"
#include "quotes/Journal.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;

// Changes the current directory for its lifetime.
class CurrentDirectoryGuard {
public:
    // The saved path is taken before the change, so the destructor returns to where the test
    // started.
    explicit CurrentDirectoryGuard(const fs::path& directory) : saved_(fs::current_path()) {
        fs::current_path(directory);
    }
    // The error_code overload keeps the destructor from throwing when the saved directory can no
    // longer be entered.
    ~CurrentDirectoryGuard() {
        std::error_code ignored;
        fs::current_path(saved_, ignored);
    }

private:
    fs::path saved_;
};

// Binary mode keeps line ends byte for byte. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes `directory` the recorded working directory, as an import call does.
void RecordDirectory(const fs::path& directory) {
    CurrentDirectoryGuard guard(directory);
    // This call matters only for its side effect of recording the current directory. Its status is
    // ignored, and the guard then restores the previous directory.
    HistoryKotCSV(nullptr, 2, nullptr);
}

// Two-digit fields with the year taken modulo 100 give the 17-character DD.MM.YY HH:MM:SS form.
// The buffer leaves room for fields wider than two digits.
std::string StampOf(const platform::LocalTime& t) {
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%02d.%02d.%02d %02d:%02d:%02d", t.day, t.month, t.year % 100, t.hour, t.minute,
                  t.second);
    return stamp;
}

// A line already in the file must survive, which shows the journal appends. The clock is read
// before and after because a second may pass between the two writes.
TEST(Journal, AppendsLinesInCallOrderToTheRecordedDirectory) {
    TempDir dir("zentrik_journal_");
    const fs::path journal = dir.path() / "protokol.dat";
    { std::ofstream(journal, std::ios::binary) << "earlier line\n"; }
    RecordDirectory(dir.path());
    EXPECT_EQ(fs::path(quotes::JournalPath()), journal);
    const platform::LocalTime before = platform::Now();
    Protokol("Buy USDJPY");
    Protokol(nullptr);
    const platform::LocalTime after = platform::Now();

    const std::string text = ReadFile(journal);
    const std::string lineEnd = platform::LineEnd();
    const std::string first = "earlier line\n";
    const std::string second = "Buy USDJPY ";
    // Eight characters of date, a blank and eight characters of time.
    const std::size_t stampLength = 17;  // DD.MM.YY HH:MM:SS
    ASSERT_EQ(text.size(),
              first.size() + second.size() + stampLength + 1 + lineEnd.size() + 1 + stampLength + 1 + lineEnd.size())
        << text;
    ASSERT_EQ(text.substr(0, first.size() + second.size()), first + second) << text;
    std::size_t at = first.size() + second.size();
    const std::string stamp1 = text.substr(at, stampLength);
    at += stampLength;
    // After the first stamp come its blank and line end, then the second line. That line starts
    // with a blank because the null call writes empty text.
    EXPECT_EQ(text.substr(at, 1 + lineEnd.size() + 1), " " + lineEnd + " ");  // empty text of the null call
    at += 1 + lineEnd.size() + 1;
    const std::string stamp2 = text.substr(at, stampLength);
    EXPECT_EQ(text.substr(at + stampLength), " " + lineEnd);
    for (const std::string& stamp : {stamp1, stamp2}) {
        EXPECT_TRUE(stamp == StampOf(before) || stamp == StampOf(after)) << stamp;
    }
}

// Every indicator call records the directory it was made from, and the
// journal goes there even after the process has moved on: the directory is
// read at the call, not when a line is written.
TEST(Journal, GoesToTheDirectoryOfTheLastIndicatorCall) {
    // Each iteration records a directory with Srednee inside a guard and writes only after the
    // guard has restored the previous directory. The file must still appear in the recorded
    // directory, with the text at its start.
    TempDir dir("zentrik_journal_");
    const fs::path first = dir.path() / "first";
    const fs::path second = dir.path() / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    std::vector<Bar> bars(3);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].time = 45000.0 + static_cast<double>(i);
        bars[i].open = bars[i].high = bars[i].low = bars[i].close = 1.5;
    }
    std::vector<double> result(bars.size());
    for (const fs::path& at : {first, second}) {
        {
            CurrentDirectoryGuard guard(at);
            ASSERT_EQ(Srednee(result.data(), static_cast<std::int32_t>(bars.size()), bars.data(), 2), ZENTRIK_OK);
        }
        Protokol(at.filename().string().c_str());
        ASSERT_TRUE(fs::exists(at / "protokol.dat")) << at;
        EXPECT_EQ(ReadFile(at / "protokol.dat").rfind(at.filename().string() + " ", 0), 0u) << at;
    }
}

TEST(Journal, UnwritableJournalDoesNotFailTheCall) {
    // The directory is recorded and then removed. Protokol must return normally, and it must not
    // recreate the directory or the file.
    TempDir dir("zentrik_journal_");
    const fs::path missing = dir.path() / "gone";
    fs::create_directories(missing);
    RecordDirectory(missing);
    fs::remove(missing);
    Protokol("lost");  // the directory no longer exists
    EXPECT_FALSE(fs::exists(missing / "protokol.dat"));
}

TEST(Journal, LongDirectoryIsNotCut) {
    // The path is built from 40-character components until it passes 320 characters. The file must
    // appear under the full path, not under a shortened one.
    TempDir dir("zentrik_journal_");
    fs::path deep = dir.path();
    while (deep.string().size() < 320) deep /= std::string(40, 'd');
    fs::create_directories(deep);
    RecordDirectory(deep);
    Protokol("deep");
    EXPECT_TRUE(fs::exists(deep / "protokol.dat"));
}

#if !defined(_WIN32)
// Lines far longer than a stdio buffer, appended at the same time by two
// threads and two processes, each reach the file in one piece.
TEST(Journal, LongLinesFromSeveralWritersAreNotMixed) {
    TempDir dir("zentrik_journal_");
    RecordDirectory(dir.path());
    struct Writer {
        char letter;
        std::size_t length;
    };
    const Writer writers[] = {{'a', 5000}, {'b', 70000}, {'c', 70000}, {'d', 5000}};
    constexpr int kLinesEach = 40;
    auto write = [](const Writer& writer) {
        const std::string text(writer.length, writer.letter);
        for (int i = 0; i < kLinesEach; ++i) Protokol(text.c_str());
    };
    // Two processes (forked while this one has no other thread) ...
    std::vector<pid_t> children;
    // The children are forked before any thread starts, so each child holds only the forking
    // thread. The children write lines of 5000 and 70000 letters.
    for (int p = 0; p < 2; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            write(writers[p]);
            // _exit leaves the child without running exit handlers or the test framework's
            // teardown inherited from the parent.
            _exit(0);
        }
        children.push_back(child);
    }
    // ... and two threads of this one.
    std::thread first(write, writers[2]);
    std::thread second(write, writers[3]);
    first.join();
    second.join();
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string text = ReadFile(dir.path() / "protokol.dat");
    int lines[4] = {};
    std::size_t at = 0;
    int broken = 0;
    // Every line must end with a newline. A whole line is the writer's letters, a blank, the
    // 17-character stamp and a blank, so its size is length + 19.
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "the file ends inside a line";
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        bool whole = false;
        for (int w = 0; w < 4; ++w) {
            const Writer& writer = writers[w];
            // text, a blank, the 17 characters of the stamp, a blank
            if (line.size() == writer.length + 19 && line.find_first_not_of(writer.letter) == writer.length &&
                line[writer.length] == ' ' && line.back() == ' ') {
                ++lines[w];
                whole = true;
            }
        }
        if (!whole) ++broken;
    }
    EXPECT_EQ(broken, 0);
    for (int w = 0; w < 4; ++w) EXPECT_EQ(lines[w], kLinesEach) << "writer " << writers[w].letter;
}
#endif

// Runs in a fresh process, so that no entry has recorded a directory yet.
TEST(JournalDeathTest, BeforeAnyRecordingWritesToTheCurrentDirectory) {
    // The threadsafe style runs the death test in a newly started process, where no earlier test
    // has recorded a directory. If a directory is already recorded, written stays false and the
    // exit code 1 fails the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TempDir dir("zentrik_journal_");
            bool written = false;
            {
                CurrentDirectoryGuard guard(dir.path());
                if (RecordedDirectory().empty()) {
                    Protokol("first");
                    written = ReadFile(dir.path() / "protokol.dat").rfind("first ", 0) == 0;
                }
            }
            std::exit(written ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zentrik
