#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"

namespace dorkat {

// The tournament register of one year: the names of the tournament result
// files that count for the ratings, one quoted upper-case name per line, or
// the placeholder alone.
struct TournamentRegister {
    // Every value as read, the placeholder included.
    std::vector<std::string> Values;

    // No value, or the placeholder (in any case) as the first value.
    bool IsEmpty() const;
    // The registered file names: none when empty, otherwise every value.
    std::vector<std::string> Files() const;
    // Whether a name is registered, without regard to case.
    bool Contains(std::string_view name) const;
};

TournamentRegister ParseRegister(std::string_view bytes);
// One quoted upper-case name per line; the placeholder alone when names is empty.
std::string FormatRegister(const std::vector<std::string>& names);
// The register holding only the placeholder in the given spelling.
std::string FormatRegisterPlaceholder(std::string_view placeholder);

// nullopt when the register of that year cannot be opened.
std::optional<TournamentRegister> ReadRegister(const DataDir& dir, int year);
// Rewrites the register with these names (the placeholder when there are none).
IoResult WriteRegister(DataDir& dir, int year, const std::vector<std::string>& names);
// Rewrites the register holding only the placeholder ("No ZEP files", or
// "No ZEP Files" as the reset of all ratings writes it).
IoResult WriteRegisterPlaceholder(DataDir& dir, int year, std::string_view placeholder);
// Appends one registered name.
IoResult AppendRegisterEntry(DataDir& dir, int year, std::string_view name);
// The register's bytes once `name` is added: after the names there
// (byte for byte what AppendRegisterEntry gives), or alone when `replace`;
// for a change that writes the register together with another file.
IoResult RegisterWithEntry(const DataDir& dir, int year, std::string_view name, bool replace, std::string& bytes);

}  // namespace dorkat
