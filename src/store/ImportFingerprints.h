#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"

namespace dorkat {

// The file in the data directory that remembers every file the import has
// added to the month files, one line each.
inline constexpr const char* ImportFingerprintFileName = "dkimport.lst";

// What identifies a file's content: its length and a 64-bit hash of its
// bytes, as text ("1234:0123456789abcdef").
std::string ContentFingerprint(std::string_view bytes);

// One remembered import.
struct ImportRecord {
    std::string Fingerprint;
    std::string When;  // "2026-12-16 13:45:02"
    std::string Name;  // the file's name as it was imported
};

// The fingerprints of the imports so far. Reading never fails the import:
// a missing file is an empty memory, unreadable lines are passed over.
class ImportFingerprints {
public:
    explicit ImportFingerprints(DataDir& dir) : dir_(dir) {}
    // The earlier import of the same content, if there was one.
    std::optional<ImportRecord> Find(std::string_view bytes) const;
    // Appends the import of this content (after its results were added).
    IoResult Remember(std::string_view bytes, const std::string& when, const std::string& name);
    std::vector<ImportRecord> All() const;

private:
    DataDir& dir_;
};

// The warning shown before anything is written when the same content was
// imported before.
std::string ImportedBeforeText(const ImportRecord& earlier, const std::string& name);

}  // namespace dorkat

namespace dorkat {

struct AppState;

// When the same content was imported before, warns naming when and asks
// whether to import it anyway; true when the import may go on.
bool ConfirmNotImportedBefore(AppState& s, const std::string& name, std::string_view bytes);

// The import's one call before it writes anything: when the same content
// was imported before the user is warned, naming when, and decides; then a
// restore point of the month files it will add to. False: stop, nothing
// has been written.
bool BeforeImport(AppState& s, const std::string& name, std::string_view bytes,
                  const std::vector<std::string>& monthFiles);
// The import's one call after its results were written: remembers the
// content. A failure to remember is told to the user.
void AfterImport(AppState& s, const std::string& name, std::string_view bytes);

}  // namespace dorkat
