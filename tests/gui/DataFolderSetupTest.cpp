/*
 * Runs ResolveDataFolder through a first start, later starts, an explicitly named folder, a
 * refusal and an answer that cannot be used. A scripted callback takes the place of the question
 * and records each proposal and problem text, so a test can check both the folder returned and
 * whether anything was asked. Settings are kept in an INI file inside a temporary folder, apart
 * from the user's own. Calls within one test share that settings object, so a later call depends
 * on what an earlier one stored.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "shell/ui/DataFolderSetup.h"

using namespace dorkat;

namespace {
// Answers the first-start question from a script and records what it was asked.
struct ScriptedAsk {
    // Answers are used up from the front. With none left the callback returns nullopt, which
    // stands for declining, so an empty script can be used both to refuse and to show that no
    // question came.
    QList<std::optional<QString>> answers;
    QStringList offers, problems;
    AskFolder Fn() {
        // The callback holds a pointer to this object, so the ScriptedAsk has to outlive the call
        // it is passed to.
        return [this](const QString& proposed, const QString& problem) -> std::optional<QString> {
            offers << proposed;
            problems << problem;
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

void Touch(const QString& path) {
    QFile f(path);
    // ASSERT_TRUE can only be used in a function returning void, and on failure it leaves Touch
    // but not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}  // namespace

TEST(DataFolderSetup, FirstStartAsksCreatesAndRemembersThenLaterStartsOpenItDirectly) {
    QTemporaryDir tmp;
    QSettings settings(tmp.filePath("settings.ini"), QSettings::IniFormat);
    const QString home = tmp.filePath("home");
    QDir().mkpath(home);
    const QString proposed = home + "/Documents/Dorkat Ranking System";

    ScriptedAsk ask;
    ask.answers = {proposed};
    EXPECT_EQ(ResolveDataFolder({}, home, proposed, true, settings, ask.Fn()), proposed);
    EXPECT_EQ(ask.offers, QStringList{proposed});
    EXPECT_EQ(ask.problems, QStringList{QString()});
    EXPECT_TRUE(QDir(proposed).exists()) << "created on confirmation";
    EXPECT_EQ(settings.value(DataFolderKey).toString(), proposed);
    EXPECT_TRUE(QDir(home).entryList(QDir::Files).isEmpty()) << "nothing scattered into the home folder";

    ScriptedAsk never;
    // If the question were put here, the empty script would decline it and the result would be
    // nullopt instead of the remembered folder.
    EXPECT_EQ(ResolveDataFolder({}, home, proposed, true, settings, never.Fn()), proposed);
    EXPECT_EQ(ResolveDataFolder({}, home, proposed, false, settings, never.Fn()), proposed) << "commands too";
    EXPECT_TRUE(never.offers.isEmpty());
}

TEST(DataFolderSetup, DirOptionAndAFolderOfTheProgramsFilesKeepTodaysBehaviour) {
    QTemporaryDir tmp;
    QSettings settings(tmp.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue(DataFolderKey, tmp.filePath("remembered"));
    // The remembered folder really exists, so it could be used; club is chosen below because of
    // the file in it and not for want of another folder.
    QDir().mkpath(tmp.filePath("remembered"));
    const QString club = tmp.filePath("club");
    QDir().mkpath(club);
    Touch(club + "/PLAYER.KVL");

    ScriptedAsk never;
    EXPECT_EQ(ResolveDataFolder(QString("/srv/other"), club, "/x", true, settings, never.Fn()), "/srv/other");
    EXPECT_EQ(ResolveDataFolder({}, club, "/x", true, settings, never.Fn()), club);
    EXPECT_TRUE(never.offers.isEmpty());
    EXPECT_EQ(settings.value(DataFolderKey).toString(), tmp.filePath("remembered")) << "left as it was";

    // A command started where there is nothing, with nothing remembered,
    // stays where it was started.
    QSettings empty(tmp.filePath("empty.ini"), QSettings::IniFormat);
    EXPECT_EQ(ResolveDataFolder({}, tmp.path(), "/x", false, empty, never.Fn()), tmp.path());
    EXPECT_TRUE(never.offers.isEmpty());
}

TEST(DataFolderSetup, DecliningWritesNothingAndAFolderThatCannotBeMadeIsAskedAgain) {
    QTemporaryDir tmp;
    QSettings settings(tmp.filePath("settings.ini"), QSettings::IniFormat);
    const QString proposed = tmp.filePath("Dorkat Ranking System");

    ScriptedAsk no;
    EXPECT_EQ(ResolveDataFolder({}, tmp.path(), proposed, true, settings, no.Fn()), std::nullopt);
    EXPECT_FALSE(QDir(proposed).exists());
    EXPECT_FALSE(settings.contains(DataFolderKey));

    // A regular file cannot contain a folder, so creating afile/data fails whatever rights the
    // test runs with.
    Touch(tmp.filePath("afile"));
    const QString impossible = tmp.filePath("afile/data");
    ScriptedAsk again;
    // The first answer fails and comes back as the next proposal together with the reason; the
    // second is joined to the start folder tmp.path().
    again.answers = {impossible, QString("relative")};
    const auto chosen = ResolveDataFolder({}, tmp.path(), proposed, true, settings, again.Fn());
    ASSERT_EQ(again.offers.size(), 2);
    EXPECT_EQ(again.offers[1], impossible);
    EXPECT_TRUE(again.problems[1].contains("cannot be created"));
    EXPECT_EQ(chosen, tmp.filePath("relative")) << "a relative answer is taken in the start folder";
    EXPECT_EQ(settings.value(DataFolderKey).toString(), tmp.filePath("relative"));

    // The remembered folder has gone (a stick not plugged in): asked again, with it offered.
    QDir(tmp.filePath("relative")).removeRecursively();
    ScriptedAsk gone;
    gone.answers = {tmp.filePath("relative")};
    EXPECT_EQ(ResolveDataFolder({}, tmp.path(), proposed, true, settings, gone.Fn()), tmp.filePath("relative"));
    EXPECT_EQ(gone.offers, QStringList{tmp.filePath("relative")});
    EXPECT_TRUE(gone.problems[0].contains("is not there"));
}
