#pragma once
// Test doubles of the platform layer: scripted answers, recorded output.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "store/AppState.h"

namespace dorkat::test {

struct ShownMessage {
    std::string text;
    Buttons buttons;
    Icon icon;
    std::string title;
};

// Answers message boxes from a script; with the script used up it answers
// the first button (OK / Yes / Retry / Abort). Records everything shown.
class ScriptedDialogs : public Dialogs {
public:
    Answer Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& preset) override;
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                            const std::string& startDir) override;
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& startDir) override;

    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> fileNames;
    std::vector<ShownMessage> shown;
    std::vector<std::string> events;  // "beep" and message texts, in order
    int beeps = 0;

    std::vector<std::string> Texts() const;
    const std::string& LastText() const;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date d, long seconds = 36000) : today(d), seconds(seconds) {}
    Date Today() const override { return today; }
    long SecondsSinceMidnight() const override { return seconds; }
    Date today;
    long seconds;
};

class ScriptedRandom : public Random {
public:
    double Next() override;
    std::deque<double> draws;
};

// Keeps printed pages as lines; dialogs answer from flags.
class RecordingPrinter : public Printer {
public:
    bool ChooseFont(std::string& name, double& size) override;
    bool ChoosePrinter() override;
    bool PrintSetup() override { return setupAnswer; }
    void SetOrientation(Orientation o) override { orientation = o; }
    Orientation GetOrientation() const override { return orientation; }
    void PrintLine(const std::string& line) override;
    void NewPage() override;
    int Page() const override { return static_cast<int>(pages.size()); }
    void EndDoc() override { ended = true; }

    bool fontAnswer = true;
    bool printerAnswer = true;
    bool setupAnswer = true;
    std::string fontOffered;
    double sizeOffered = 0;
    Orientation orientation = Orientation::Portrait;
    std::vector<std::vector<std::string>> pages;
    bool started = false;
    bool ended = false;
};

// A fresh temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    void Put(const std::string& name, const std::string& bytes) const;
    std::string Get(const std::string& name) const;
    bool Has(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// A real directory whose writes can be made to fail, with the reason the
// real one gives on a full disk.
class FailingDataDir : public FsDataDir {
public:
    using FsDataDir::FsDataDir;
    IoResult Write(const std::string& name, const std::string& bytes) override;
    IoResult WriteTogether(const std::vector<FileBytes>& files) override;
    IoResult ChangeTogether(const std::vector<FileBytes>& files, const std::vector<FileMove>& moves) override;
    IoResult Rename(const std::string& from, const std::string& to) override;
    IoResult Remove(const std::string& name) override;
    IoResult Append(const std::string& name, const std::string& bytes) override;
    // Files that are there but cannot be read.
    ReadResult Read(const std::string& name) const override;
    bool failWrites = false;
    // Only the writes of this file fail (any case).
    std::string failWriteOf;
    bool failAppends = false;
    // A change of several files fails after it was decided (its journal
    // written): nothing changes now, the next start would finish it.
    bool failDecided = false;
    bool failReads = false;
    // What a failed write says: a full disk, or "Permission denied" for a
    // read-only file or folder (the tests run as root, whom the permission
    // bits do not stop). A read-only folder also refuses renames and removals.
    std::string failReason = "No space left on device";
    bool readOnlyFolder = false;
};

// An AppState over a temporary directory with scripted platform doubles.
struct Fixture {
    explicit Fixture(Date today = Date{2026, 12, 16});
    TempDir tmp;
    FailingDataDir dir;
    ScriptedDialogs dialogs;
    FixedClock clock;
    ScriptedRandom random;
    RecordingPrinter printer;
    AppState state;

    // Adds an active player with the next Sys Id and returns it.
    int AddPlayer(const std::string& name, int rating = 1600, const std::string& membership = "999999");
    // Standard setup record for the clock's year.
    void DefaultSetup();
};

// A file in tests/data.
std::string ReadTestData(const std::string& name);

// Printed pages as they are compared with the files in tests/data: every
// line ends with "|" (so trailing blanks show), pages are headed by
// "=== page N".
std::string ShowPages(const std::vector<std::vector<std::string>>& pages);
// Compares with a file in tests/data; when they differ the actual text is
// written to NAME.actual in the working directory, to review and copy over.
::testing::AssertionResult MatchesTestData(const std::string& actual, const std::string& name);

}  // namespace dorkat::test
