/*
 * Implements the doubles that tests put in place of dialogs, random numbers, the printer and a
 * failing disk. Scripted answers are taken from the front of queues, with a fixed reply once a
 * queue is empty, and what the program shows or prints is kept for the test to inspect.
 * FailingDataDir looks at its flags first and otherwise passes the call to the real directory
 * code, working in a TempDir. Fixture joins them all into one AppState.
 */
#include "support/Doubles.h"

#include <fstream>
#include <random>

#include "store/Text.h"

namespace dorkat::test {

namespace fs = std::filesystem;

Answer ScriptedDialogs::Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    // Recorded before the answer is chosen, so a message is logged whether its answer was scripted
    // or not.
    shown.push_back({text, buttons, icon, title});
    events.push_back(text);
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
    }
    return Answer::Ok;
}

// A queued nullopt is used up like any other answer and acts as a cancel, the same as an empty
// queue. The preset is ignored, so a test that accepts it must queue that text. Prompts go to
// events, not to shown, and LastText does not see them.
std::optional<std::string> ScriptedDialogs::Input(const std::string& prompt, const std::string&, const std::string&) {
    events.push_back("input: " + prompt);
    if (inputs.empty()) return std::nullopt;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
}

std::optional<std::string> ScriptedDialogs::OpenFileName(const std::string&, const std::string&, const std::string&) {
    if (fileNames.empty()) return std::nullopt;
    auto v = fileNames.front();
    fileNames.pop_front();
    return v;
}

std::optional<std::string> ScriptedDialogs::SaveFileName(const std::string& t, const std::string& f,
                                                         const std::string& d) {
    // Open and save dialogs share one queue, so names must be queued in the order in which the
    // dialogs appear.
    return OpenFileName(t, f, d);
}

std::vector<std::string> ScriptedDialogs::Texts() const {
    std::vector<std::string> r;
    for (const auto& m : shown) r.push_back(m.text);
    return r;
}

const std::string& ScriptedDialogs::LastText() const {
    // The result is a reference, so the empty case needs a string that outlives the call. A
    // reference into shown may dangle after the next message is added.
    static const std::string none;
    return shown.empty() ? none : shown.back().text;
}

double ScriptedRandom::Next() {
    if (draws.empty()) return 0.5;
    const double d = draws.front();
    draws.pop_front();
    return d;
}

bool RecordingPrinter::ChooseFont(std::string& name, double& size) {
    // Notes what was offered and leaves name and size unchanged, whatever the answer.
    fontOffered = name;
    sizeOffered = size;
    return fontAnswer;
}

bool RecordingPrinter::ChoosePrinter() {
    // A refusal returns before anything is touched, so earlier pages stay; acceptance starts over
    // with one empty page, making Page() return 1.
    if (!printerAnswer) return false;
    started = true;
    pages.assign(1, {});
    return true;
}

void RecordingPrinter::PrintLine(const std::string& line) {
    // Lines may arrive without ChoosePrinter having made a page, and back() on an empty vector is
    // undefined.
    if (pages.empty()) pages.emplace_back();
    pages.back().push_back(line);
}

void RecordingPrinter::NewPage() { pages.emplace_back(); }

TempDir::TempDir() {
    // Seeded once per process; each object draws another number, so several directories can exist
    // at once.
    static std::mt19937_64 gen(std::random_device{}());
    path_ = fs::temp_directory_path() / ("dorkat-test-" + std::to_string(gen()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code a failed removal does not throw, which in a destructor would end the test
    // program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempDir::Put(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once. Binary mode keeps CR LF as given.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

// A file that is not there reads as an empty string; Has tells the two apart.
std::string TempDir::Get(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TempDir::Has(const std::string& name) const { return fs::exists(path_ / name); }

IoResult FailingDataDir::Write(const std::string& name, const std::string& bytes) {
    if (failWrites || readOnlyFolder || CompareNoCase(name, failWriteOf) == 0)
        return IoResult::Fail("Cannot write " + Resolve(name) + ": " + failReason);
    return FsDataDir::Write(name, bytes);
}

// Goes through the method below with no moves, so the same flags, failDecided included, act on
// both.
IoResult FailingDataDir::WriteTogether(const std::vector<FileBytes>& files) { return ChangeTogether(files, {}); }

IoResult FailingDataDir::ChangeTogether(const std::vector<FileBytes>& files, const std::vector<FileMove>& moves) {
    if (failDecided) return IoResult::Decided("Cannot replace a file: " + failReason);
    // All names are checked before anything is written: if ratstat.kvl and player.kvl are given
    // and only player.kvl is to fail, ratstat.kvl stays unchanged too.
    for (const auto& f : files)
        if (failWrites || readOnlyFolder || CompareNoCase(f.name, failWriteOf) == 0)
            return IoResult::Fail("Cannot write " + Resolve(f.name) + ": " + failReason);
    // A move whose source does not exist is not refused here.
    for (const auto& m : moves)
        if (readOnlyFolder && Exists(m.from)) return IoResult::Fail("Cannot rename " + m.from + ": " + failReason);
    return FsDataDir::ChangeTogether(files, moves);
}

IoResult FailingDataDir::Rename(const std::string& from, const std::string& to) {
    // Only the read-only folder stops a rename; failWrites does not.
    if (readOnlyFolder) return IoResult::Fail("Cannot rename " + from + " to " + to + ": " + failReason);
    return FsDataDir::Rename(from, to);
}

IoResult FailingDataDir::Remove(const std::string& name) {
    if (readOnlyFolder) return IoResult::Fail("Cannot delete " + name + ": " + failReason);
    return FsDataDir::Remove(name);
}

ReadResult FailingDataDir::Read(const std::string& name) const {
    // Missing files go on to the real read, so they keep their usual result.
    if (failReads && Exists(name)) return ReadResult::Fail("Cannot read " + Resolve(name) + ": Permission denied");
    return FsDataDir::Read(name);
}

IoResult FailingDataDir::Append(const std::string& name, const std::string& bytes) {
    // Appends have a flag of their own; failWrites and failWriteOf are not consulted here.
    if (failAppends || readOnlyFolder) return IoResult::Fail("Cannot write " + Resolve(name) + ": " + failReason);
    return FsDataDir::Append(name, bytes);
}

// Members are built in the order declared: tmp before dir, which needs its path, and state last,
// as it is given the others. Destruction runs in reverse, so the directory goes last.
Fixture::Fixture(Date today) : dir(tmp.str()), clock(today), state(dir, dialogs, clock, random, printer) {
    DefaultSetup();
    state.DataLoaded = 1;
}

void Fixture::DefaultSetup() { state.Setup = SetupRecord::Defaults(1600, clock.today.year); }

int Fixture::AddPlayer(const std::string& name, int rating, const std::string& membership) {
    auto& t = state.Players;
    // Counting up first gives the first player row 1; the id is always the row index.
    const int id = ++t.PlayerCount;
    PlayerRecord& p = t[id];
    p.SysId = id;
    p.Name = name;
    p.MembershipNo =
        IsNumeric(membership) ? TextOrNumber::Number(ToNumber(membership)) : TextOrNumber::Text(membership);
    p.PrimoRating = rating;
    p.Rating = rating;
    p.PlayerStatus = StatusActive;
    // Must follow the status assignment, or the new player would be missing from the active count.
    t.RecountActive();
    return id;
}

std::string ReadTestData(const std::string& name) {
    // A missing file gives an empty string, so comparing any non-empty text with it fails and
    // writes the .actual file.
    std::ifstream in(fs::path(DORKAT_TEST_DATA) / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

::testing::AssertionResult MatchesTestData(const std::string& actual, const std::string& name) {
    const std::string expected = ReadTestData(name);
    if (actual == expected) return ::testing::AssertionSuccess();
    std::ofstream(name + ".actual", std::ios::binary) << actual;
    return ::testing::AssertionFailure() << "differs from tests/data/" << name << "; see " << name << ".actual in "
                                         << fs::current_path().string();
}

std::string ShowPages(const std::vector<std::vector<std::string>>& pages) {
    std::string out;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Pages count from 1, and an empty page still gets its heading: {{"a "}, {}} gives "===
        // page 1", "a |", "=== page 2".
        out += "=== page " + std::to_string(i + 1) + "\n";
        for (const auto& line : pages[i]) out += line + "|\n";
    }
    return out;
}

}  // namespace dorkat::test
