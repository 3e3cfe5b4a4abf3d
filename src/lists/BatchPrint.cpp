/*
 * Builds a list for the print command from a data directory and writes it as text, in two separate
 * steps. BuildBatchPages loads the data through a BatchSession and hands the session's state to
 * the page builder for the kind asked for. WriteTextPages then turns finished pages into a file,
 * so a failed load leaves nothing to write.
 */
#include "lists/BatchPrint.h"

#include <ostream>

#include "lists/MasterLists.h"
#include "lists/RankingList.h"
#include "lists/RatingHistory.h"
#include "platform/DataDir.h"
#include "store/BatchSession.h"

namespace dorkat {

namespace {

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

std::optional<BatchPages> BuildBatchPages(const std::string& dirPath, PrintKind kind, Clock& clock, std::ostream& err) {
    BatchSession session(dirPath, clock, err, "print");
    // The load has to succeed before the state is used. Only the history kinds ask for statistics,
    // and as optional ones.
    if (!session.Load(IsHistory(kind) ? StatsNeed::Optional : StatsNeed::None)) return std::nullopt;
    AppState& s = session.State();

    BatchPages out;
    switch (kind) {
        case PrintKind::Ranking: {
            // Must outlive the call below, which gets a pointer into it. A null pointer stands for
            // an old ranking that could not be read; the list is built all the same.
            const auto old = ReadOldRanking(s.dir);
            out.pages = RankingListPages(s, RankingPrintOrder(s.Players), old ? &*old : nullptr);
            break;
        }
        case PrintKind::MasterId:
            out.pages = MasterListPages(s, MasterOrder::BySysId);
            break;
        case PrintKind::MasterMembership:
            out.pages = MasterListPages(s, MasterOrder::ByMembership);
            break;
        case PrintKind::MasterName:
            out.pages = MasterListPages(s, MasterOrder::ByName);
            break;
        case PrintKind::HistoryId:
        case PrintKind::HistoryName: {
            const int lastMonth = HistoryLastMonth(clock.Today(), s.Setup.RatingYear);
            // Month 7 still gives portrait, month 8 landscape. HistoryPages gets the same
            // orientation and month, so the layout matches what the caller is told.
            out.orientation = lastMonth >= 8 ? Orientation::Landscape : Orientation::Portrait;
            out.pages = HistoryPages(s, kind == PrintKind::HistoryId ? HistoryOrder::BySysId : HistoryOrder::ByName,
                                     out.orientation, lastMonth);
            break;
        }
    }
    return out;
}

bool WriteTextPages(const PrintPages& pages, const std::string& path, std::ostream& err) {
    // Through the platform's atomic write: a failed print leaves the old
    // output file whole.
    const IoResult r = WriteChosenFile(path, PagesAsText(pages));
    if (!r) err << "print: " << r.error << "\n";
    return r.ok;
}

}  // namespace dorkat
