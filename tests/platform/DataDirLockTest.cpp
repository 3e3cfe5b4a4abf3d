/*
 * Checks the lock file that keeps two running copies out of one data directory. The file names a
 * user, a host, a process and a time, and Take decides from host and process whether the holder is
 * alive, gone or on another computer. TakeLockWithDialogs puts questions and messages around that
 * decision. The lock lasts as long as the object that Take hands back, so the tests keep that
 * object wherever the file must stay.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/DataDirLock.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// A process id that was used and is gone.
long DeadPid() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of output buffers copied from the test
    // program. The wait that follows clears the ended child away; until then its process id would
    // still count as existing.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

void PutLock(const TempDir& tmp, const std::string& user, const std::string& host, long pid) {
    tmp.Put(DataDirLock::FileName,
            "user=" + user + "\nhost=" + host + "\npid=" + std::to_string(pid) + "\nsince=2026-12-16 09:00:00\n");
}

}  // namespace

TEST(DataDirLock, ASecondCopyOfAnyUserIsRefusedUntilTheFirstEnds) {
    TempDir tmp;
    LockHolder anna = LockHolder::ThisProcess();
    // Only the user name is changed. Both holders have the host and process id of this test, so
    // each counts as a living process on this computer.
    anna.user = "anna";
    auto first = DataDirLock::Take(tmp.str(), false, anna);
    ASSERT_EQ(first.outcome, DataDirLock::Outcome::Taken);
    const std::string text = tmp.Get(DataDirLock::FileName);
    EXPECT_NE(text.find("user=anna\n"), std::string::npos);
    EXPECT_NE(text.find("pid=" + std::to_string(::getpid()) + "\n"), std::string::npos);
    EXPECT_NE(text.find("since="), std::string::npos);

    LockHolder bert = LockHolder::ThisProcess();
    bert.user = "bert";
    const auto second = DataDirLock::Take(tmp.str(), true, bert);
    EXPECT_EQ(second.outcome, DataDirLock::Outcome::HeldHere) << "a living copy is never taken over";
    EXPECT_EQ(second.holder.user, "anna");
    EXPECT_NE(DirectoryInUseText(tmp.str(), second.holder).find("anna on " + anna.host), std::string::npos);

    first.lock.reset();
    EXPECT_FALSE(tmp.Has(DataDirLock::FileName)) << "the lock goes with its copy";
    EXPECT_EQ(DataDirLock::Take(tmp.str(), false, bert).outcome, DataDirLock::Outcome::Taken);
}

TEST(DataDirLock, StaleLocksHereAreTakenOverLocksFromElsewhereOnlyWhenAsked) {
    const LockHolder me = LockHolder::ThisProcess();
    TempDir tmp;
    PutLock(tmp, "anna", me.host, DeadPid());
    EXPECT_EQ(DataDirLock::Take(tmp.str()).outcome, DataDirLock::Outcome::Taken) << "its process is gone";

    TempDir other;
    // The process id is that of this living test, yet it proves nothing, because the file names
    // another host. The host is what makes the outcome HeldElsewhere and not HeldHere.
    PutLock(other, "carl", "shop-pc", ::getpid());
    const auto refused = DataDirLock::Take(other.str());
    EXPECT_EQ(refused.outcome, DataDirLock::Outcome::HeldElsewhere);
    EXPECT_EQ(refused.holder.host, "shop-pc");
    EXPECT_NE(other.Get(DataDirLock::FileName).find("carl"), std::string::npos) << "left alone";
    // The result is kept in a variable because the lock file goes away with its lock; a temporary
    // would have removed it before the file is read below.
    const auto taken = DataDirLock::Take(other.str(), true);
    EXPECT_EQ(taken.outcome, DataDirLock::Outcome::Taken);
    EXPECT_NE(other.Get(DataDirLock::FileName).find("user=" + me.user), std::string::npos);
}

TEST(DataDirLock, TheWindowAsksBeforeTakingOverALockFromElsewhere) {
    TempDir tmp;
    PutLock(tmp, "carl", "shop-pc", 42);
    ScriptedDialogs no;
    no.answers = {Answer::No};
    EXPECT_FALSE(TakeLockWithDialogs(tmp.str(), no));
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(no.shown[0].buttons, Buttons::YesNo);
    EXPECT_NE(no.shown[0].text.find("carl on shop-pc (process 42) since 2026-12-16 09:00:00"), std::string::npos);
    EXPECT_NE(tmp.Get(DataDirLock::FileName).find("carl"), std::string::npos);

    ScriptedDialogs yes;
    yes.answers = {Answer::Yes};
    auto lock = TakeLockWithDialogs(tmp.str(), yes);
    EXPECT_TRUE(lock);

    ScriptedDialogs again;
    // The lock taken above must still be alive at this point. Its holder runs on this computer, so
    // there is a message but no offer to take over.
    EXPECT_FALSE(TakeLockWithDialogs(tmp.str(), again)) << "held by this living process now";
    ASSERT_EQ(again.shown.size(), 1u);
    EXPECT_EQ(again.shown[0].text.rfind("The data directory ", 0), 0u);
    EXPECT_EQ(again.shown[0].title, DirectoryInUseTitle);
}

TEST(DataDirLock, ALockFileNamingNobodyIsStaleOnceItIsOld) {
    TempDir tmp;
    tmp.Put(DataDirLock::FileName, "");  // its copy was killed while writing it
    EXPECT_EQ(DataDirLock::Take(tmp.str()).outcome, DataDirLock::Outcome::HeldElsewhere) << "it may be writing it";
    // Setting the time back ages the file without a wait. The same empty file that was respected
    // when new may now be taken over.
    std::filesystem::last_write_time(tmp.path() / DataDirLock::FileName,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    EXPECT_EQ(DataDirLock::Take(tmp.str()).outcome, DataDirLock::Outcome::Taken);
}

// A process id no process can have (beyond what the system counts, which
// would ask after every process or after another one) names nobody.
TEST(DataDirLock, AProcessIdBeyondTheSystemsNamesNobody) {
    const LockHolder me = LockHolder::ThisProcess();
    LockHolder read;
    // Cut to 32 bits these numbers would become -1, 1 and -1, which are not ids of a single lost
    // process. They have to be refused before any such conversion.
    for (const long pid : {4294967295L, 4294967297L, 9223372036854775807L}) {
        TempDir tmp;
        PutLock(tmp, "anna", me.host, pid);
        EXPECT_FALSE(ParseLockFile(tmp.Get(DataDirLock::FileName), read)) << pid;
        std::filesystem::last_write_time(tmp.path() / DataDirLock::FileName,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
        EXPECT_EQ(DataDirLock::Take(tmp.str()).outcome, DataDirLock::Outcome::Taken) << pid;
    }
    // The largest positive 32-bit number is still accepted. The lines for user and time may be
    // absent; host and process are enough.
    EXPECT_TRUE(ParseLockFile("host=club-pc\npid=2147483647\n", read));
}
