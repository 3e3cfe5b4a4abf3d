/*
 * Loads the setup and participant files of a ZEP tournament through RecordReader. Both readers
 * clear their output first and again on failure, so a false result leaves nothing half-read. The
 * setup has to be read before the participants, because its value 24 tells what to pass as
 * `seventhValue`.
 */
#include "results/ZepFiles.h"

namespace dorkat {

namespace {

bool IsTextValue(int n) { return n == 1 || n == 2 || n == 16 || n == 21; }

bool ReadSetupValue(RecordReader& r, int n, ZepSetupRecord& out) {
    if (IsTextValue(n)) return r.ReadText(out.Text[static_cast<size_t>(n)]);
    int v = 0;
    if (!r.ReadInt16(v)) return false;
    out.Number[static_cast<size_t>(n)] = v;
    return true;
}

bool ReadInt(RecordReader& r, int& out) {
    long v = 0;
    if (!r.ReadInt(v)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::string ZepSetupFileName(std::string_view code) { return std::string(code) + "fast.dat"; }

std::string ZepParticipantFileName(std::string_view code) { return std::string(code) + "delt.dat"; }

bool ReadZepSetup(const DataDir& dir, const std::string& name, ZepSetupRecord& out) {
    out.Clear();
    const auto bytes = dir.Read(name);
    if (!bytes) return false;
    RecordReader r(*bytes);
    for (int n = 1; n <= 16; ++n) {
        if (!ReadSetupValue(r, n, out)) {
            // If value 10 failed, values 1 to 9 would remain and Usable() could still answer true.
            out.Clear();
            return false;
        }
    }
    // The later values came with later versions of the ZEP program: a file
    // without them is still a good setup, and a value that does not read is
    // passed over like a missing one.
    for (int n = 17; n <= 24 && !r.AtEnd(); ++n) {
        // A failed read may only spoil the scratch record. Both arrays are copied because just one
        // of them was filled; the other gives the empty text or 0 that `out` already has there.
        ZepSetupRecord scratch;
        if (ReadSetupValue(r, n, scratch)) {
            out.Text[static_cast<size_t>(n)] = scratch.Text[static_cast<size_t>(n)];
            out.Number[static_cast<size_t>(n)] = scratch.Number[static_cast<size_t>(n)];
        }
    }
    return true;
}

void ShowZepSetupNotFound(Dialogs& dialogs) {
    dialogs.Beep();
    dialogs.Message("Tournament setup not found\r", Buttons::Ok, Icon::Critical, "ZEP directory not found");
}

bool ParseZepParticipants(std::string_view bytes, bool seventhValue, ZepParticipants& out) {
    out.Clear();
    RecordReader r(bytes);
    while (!r.AtEnd()) {
        ZepParticipant p;
        bool ok = ReadInt(r, p.Value1) && r.ReadText(p.Name) && ReadInt(r, p.Value3) && ReadInt(r, p.Value4) &&
                  ReadInt(r, p.Value5) && r.ReadTextOrNumber(p.MembershipNo);
        // A wrong flag would shift the following values, as the next record starts wherever this
        // one stops.
        if (ok && seventhValue) ok = ReadInt(r, p.Value7);
        // The count is taken before the record is added: the 998th finds 997 and passes, a 999th
        // finds 998 and fails the whole file.
        if (!ok || out.Count() >= MaxZepParticipants) {
            out.Clear();
            return false;
        }
        out.List.push_back(std::move(p));
    }
    return true;
}

bool ReadZepParticipants(const DataDir& dir, const std::string& name, bool seventhValue, ZepParticipants& out) {
    // Needed here as well, since a file that cannot be opened returns before ParseZepParticipants
    // clears the list.
    out.Clear();
    const auto bytes = dir.Read(name);
    if (!bytes) return false;
    return ParseZepParticipants(*bytes, seventhValue, out);
}

}  // namespace dorkat
