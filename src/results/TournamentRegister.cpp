/*
 * Reads and writes the yearly list of tournament result files. ParseRegister keeps every value as
 * it stands, and IsEmpty decides whether they count as names, which Files and Contains both rely
 * on. The write functions format the names in upper case, or the placeholder when there are none,
 * and hand the bytes to DataDir.
 */
#include "results/TournamentRegister.h"

#include "results/ResultFileNames.h"
#include "store/RecordFormat.h"
#include "store/Text.h"

namespace dorkat {

// Only the first value is tested: a placeholder in front makes the whole register empty, even if
// names follow it.
bool TournamentRegister::IsEmpty() const { return Values.empty() || IsRegisterPlaceholder(Values.front()); }

std::vector<std::string> TournamentRegister::Files() const {
    if (IsEmpty()) return {};
    return Values;
}

bool TournamentRegister::Contains(std::string_view name) const {
    // Without this test, a search for the placeholder's own text would find it as a registered
    // name.
    if (IsEmpty()) return false;
    for (const auto& f : Values)
        if (CompareNoCase(f, name) == 0) return true;
    return false;
}

TournamentRegister ParseRegister(std::string_view bytes) {
    TournamentRegister reg;
    RecordReader r(bytes);
    while (auto v = r.Next()) reg.Values.push_back(std::move(v->text));
    return reg;
}

std::string FormatRegister(const std::vector<std::string>& names) {
    if (names.empty()) return FormatRegisterPlaceholder(RegisterPlaceholder);
    RecordWriter w;
    for (const auto& n : names) w.Text(ToUpper(n)).End();
    return w.Take();
}

std::string FormatRegisterPlaceholder(std::string_view placeholder) {
    RecordWriter w;
    w.Text(placeholder).End();
    return w.Take();
}

std::optional<TournamentRegister> ReadRegister(const DataDir& dir, int year) {
    const auto bytes = dir.Read(RegisterFileName(year));
    if (!bytes) return std::nullopt;
    return ParseRegister(*bytes);
}

IoResult WriteRegister(DataDir& dir, int year, const std::vector<std::string>& names) {
    return dir.Write(RegisterFileName(year), FormatRegister(names));
}

IoResult WriteRegisterPlaceholder(DataDir& dir, int year, std::string_view placeholder) {
    return dir.Write(RegisterFileName(year), FormatRegisterPlaceholder(placeholder));
}

// Adds the line after whatever is there, a placeholder included. Since a leading placeholder keeps
// IsEmpty true, a register holding one has to be rewritten for the name to count.
IoResult AppendRegisterEntry(DataDir& dir, int year, std::string_view name) {
    return AppendLines(dir, RegisterFileName(year), FormatRegister({std::string(name)}));
}

// Only builds the bytes; the caller writes them. Pass replace when the register holds just the
// placeholder, as otherwise it stays in front of the new name.
IoResult RegisterWithEntry(const DataDir& dir, int year, std::string_view name, bool replace, std::string& bytes) {
    bytes = FormatRegister({std::string(name)});
    if (replace) return {};
    const ReadResult now = dir.Read(RegisterFileName(year));
    // An unreadable register must fail here: treated as empty, it would lose its names once the
    // caller writes bytes. On failure bytes holds the new entry alone and must not be written.
    if (now.Unreadable()) return IoResult::Fail(now.error);
    const std::string old = now.value_or(std::string());
    bytes = old + LineEndBefore(old) + bytes;
    return {};
}

}  // namespace dorkat
