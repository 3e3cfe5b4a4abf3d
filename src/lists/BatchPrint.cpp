#include "lists/BatchPrint.h"

#include <fstream>
#include <ostream>

#include "lists/MasterLists.h"
#include "lists/RatingHistory.h"
#include "ratings/RankingList.h"
#include "store/AppState.h"

namespace dorkat {

namespace {

// No one sits at the screen: a question would be a fault of this code.
class NoDialogs : public Dialogs {
public:
    Answer Message(const std::string&, Buttons, Icon, const std::string&) override { return Answer::Cancel; }
    void Beep() override {}
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFileName(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileName(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

class NoPrinter : public Printer {
public:
    bool ChooseFont(std::string&, double&) override { return false; }
    bool ChoosePrinter() override { return false; }
    bool PrintSetup() override { return false; }
    void SetOrientation(Orientation) override {}
    Orientation GetOrientation() const override { return Orientation::Portrait; }
    void PrintLine(const std::string&) override {}
    void NewPage() override {}
    int Page() const override { return 0; }
    void EndDoc() override {}
};

class NoRandom : public Random {
public:
    double Next() override { return 0; }
};

bool IsHistory(PrintKind kind) { return kind == PrintKind::HistoryId || kind == PrintKind::HistoryName; }

}  // namespace

std::optional<PrintKind> PrintKindFromName(std::string_view name) {
    if (name == "ranking") return PrintKind::Ranking;
    if (name == "master-id") return PrintKind::MasterId;
    if (name == "master-membership") return PrintKind::MasterMembership;
    if (name == "master-name") return PrintKind::MasterName;
    if (name == "history-id") return PrintKind::HistoryId;
    if (name == "history-name") return PrintKind::HistoryName;
    return std::nullopt;
}

std::optional<BatchPages> BuildBatchPages(const std::string& dirPath, PrintKind kind, Clock& clock,
                                          std::ostream& err) {
    FsDataDir dir(dirPath);
    NoDialogs dialogs;
    NoRandom random;
    NoPrinter printer;
    // State for the page builders only; nothing of it is ever saved.
    AppState s(dir, dialogs, clock, random, printer);

    const auto setup = dir.Read(SetupFileName);
    if (!setup || !ParseSetupFile(*setup, s.Setup)) {
        err << "print: cannot read the setup file " << SetupFileName << " in " << dirPath << "\n";
        return std::nullopt;
    }
    const auto players = dir.Read(PlayerFileName);
    const PlayerFileLoad load = players ? ParsePlayerFile(*players, s.Players) : PlayerFileLoad::Unreadable;
    if (load == PlayerFileLoad::Empty || (load == PlayerFileLoad::Ok && s.Players.PlayerCount <= 0)) {
        err << "print: No players in database\n";
        return std::nullopt;
    }
    if (load != PlayerFileLoad::Ok) {
        err << "print: cannot read the player file " << PlayerFileName << " in " << dirPath << "\n";
        return std::nullopt;
    }
    if (IsHistory(kind)) {
        const auto stats = dir.Read(StatsFileName);
        if (!stats) {
            err << "print: cannot read the statistics file " << StatsFileName << " in " << dirPath << "\n";
            return std::nullopt;
        }
        if (ParseStatsFile(*stats, s.Players.PlayerCount, s.Stats) != StatsFileLoad::Ok)
            err << "print: the statistics file is short; missing ratings print as blanks\n";
    }

    BatchPages out;
    switch (kind) {
        case PrintKind::Ranking: {
            const auto old = ReadOldRanking(dir);
            out.pages = RankingListPages(s, RankingPrintOrder(s.Players), old ? &*old : nullptr);
            break;
        }
        case PrintKind::MasterId: out.pages = MasterListPages(s, MasterOrder::BySysId); break;
        case PrintKind::MasterMembership: out.pages = MasterListPages(s, MasterOrder::ByMembership); break;
        case PrintKind::MasterName: out.pages = MasterListPages(s, MasterOrder::ByName); break;
        case PrintKind::HistoryId:
        case PrintKind::HistoryName: {
            const int lastMonth = HistoryLastMonth(clock.Today(), s.Setup.RatingYear);
            out.orientation = lastMonth >= 8 ? Orientation::Landscape : Orientation::Portrait;
            out.pages = HistoryPages(s, kind == PrintKind::HistoryId ? HistoryOrder::BySysId : HistoryOrder::ByName,
                                     out.orientation, lastMonth);
            break;
        }
    }
    return out;
}

bool WriteTextPages(const PrintPages& pages, const std::string& path, std::ostream& err) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << PagesAsText(pages);
    file.close();
    if (!file) {
        err << "print: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace dorkat
