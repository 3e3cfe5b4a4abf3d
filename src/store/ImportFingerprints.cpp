/*
 * Recognises a result file that is imported a second time by its content, whatever its name.
 * BeforeImport runs first: it looks the bytes up in the list file, asks the user if they are
 * found, and then calls BeforeBulkChange. AfterImport runs once the results are written and
 * appends a line with the fingerprint, time and name, which later lookups read back through All
 * and Find.
 */
#include "store/ImportFingerprints.h"

#include <cstdint>
#include <cstdio>

namespace dorkat {

// Stored lines are compared with this text as it stands, so a change to the hash or the layout
// would make earlier imports unknown. Empty content gives "0:cbf29ce484222325", the untouched
// start value.
std::string ContentFingerprint(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and flip
        // the upper bits of the hash too.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%zu:%016llx", bytes.size(), static_cast<unsigned long long>(h));
    return buf;
}

std::vector<ImportRecord> ImportFingerprints::All() const {
    std::vector<ImportRecord> out;
    const auto text = dir_.Read(ImportFingerprintFileName);
    if (!text) return out;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        // Without a final line feed, end is the text's size, so start moves past it and the loop
        // ends.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // fingerprint TAB when TAB name
        const size_t a = line.find('\t');
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        // For "4:ab", TAB, "W", TAB, "N" the tabs are at 4 and 6, giving "4:ab", "W" and "N".
        // Further tabs would stay in the name.
        out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return out;
}

// Returns the first match in file order, so content imported several times is reported with its
// oldest line.
std::optional<ImportRecord> ImportFingerprints::Find(std::string_view bytes) const {
    const std::string fp = ContentFingerprint(bytes);
    for (const ImportRecord& r : All())
        if (r.Fingerprint == fp) return r;
    return std::nullopt;
}

IoResult ImportFingerprints::Remember(std::string_view bytes, const std::string& when, const std::string& name) {
    // A tab or line break in the name would upset the fields when All reads the line back. The
    // time is written as given, so callers must keep such characters out of it.
    std::string clean = name;
    for (char& c : clean)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    // A last line cut off (by a crash while it was added) must not run on
    // into this one, or this import would not be found again.
    return AppendLines(dir_, ImportFingerprintFileName,
                       ContentFingerprint(bytes) + "\t" + when + "\t" + clean + "\r\n");
}

std::string ImportedBeforeText(const ImportRecord& earlier, const std::string& name) {
    return "The file " + name + " holds the same results as " + earlier.Name + ",\rwhich was imported on " +
           earlier.When +
           ".\r\rImporting it again would count every duel twice.\r"
           "Do you want to import it anyway?";
}

}  // namespace dorkat

#include "store/AppState.h"
#include "store/RestorePoints.h"

namespace dorkat {

namespace {
// Gives the time stamp kept in ImportRecord::When. 49502 seconds make 13 hours, 825 % 60 = 45
// minutes and 2 seconds: 13:45:02.
std::string Now(const Clock& clock) {
    const Date d = clock.Today();
    const long t = clock.SecondsSinceMidnight();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02ld:%02ld:%02ld", d.year, d.month, d.day, t / 3600, t / 60 % 60,
                  t % 60);
    return buf;
}
}  // namespace

bool ConfirmNotImportedBefore(AppState& s, const std::string& name, std::string_view bytes) {
    const auto earlier = ImportFingerprints(s.dir).Find(bytes);
    if (!earlier) return true;
    s.dialogs.Beep();
    return s.dialogs.Message(ImportedBeforeText(*earlier, name), Buttons::YesNo, Icon::Exclamation,
                             "File imported before") == Answer::Yes;
}

bool BeforeImport(AppState& s, const std::string& name, std::string_view bytes,
                  const std::vector<std::string>& monthFiles) {
    // The question comes first, so a No ends the import before BeforeBulkChange is called.
    if (!ConfirmNotImportedBefore(s, name, bytes)) return false;
    return BeforeBulkChange(s, "Import of " + name, monthFiles);
}

// Noting the content only now keeps an import that failed halfway from being reported as done at
// the next try. If the note fails, the results stay and only the later warning is lost.
void AfterImport(AppState& s, const std::string& name, std::string_view bytes) {
    const IoResult r = ImportFingerprints(s.dir).Remember(bytes, Now(s.clock), name);
    if (!r)
        s.dialogs.Message("The results were imported, but the program could not note it for a later check:\r" + r.error,
                          Buttons::Ok, Icon::Exclamation, "Import");
}

}  // namespace dorkat
