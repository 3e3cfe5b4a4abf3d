/*
 * Makes a substitute font selectable under the family name asked for, by writing a private
 * fontconfig file and pointing the process at it. OfferFontUnderItsName picks the folder from the
 * environment and sets FONTCONFIG_FILE only if PrepareFontUnderItsName returns a path. That
 * function works with two configurations: the system's tells which face stands in and which
 * folders and rules to carry over, and a second, loaded from the written file, repeats the match
 * as a test. Built without fontconfig, both functions do nothing.
 */
#include "platform/qt/FontNames.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/DataDir.h"
#include "platform/Markup.h"

#ifdef DORKAT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace dorkat {

#ifdef DORKAT_HAVE_FONTCONFIG
namespace {

// Copies the entries and frees the list, so the result outlives the configuration it was read
// from; a null list gives an empty vector.
std::vector<std::string> Strings(FcStrList* list) {
    std::vector<std::string> out;
    if (!list) return out;
    while (FcChar8* s = FcStrListNext(list)) out.emplace_back(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
    return out;
}

// The family and file of the face fontconfig sets in for this name.
struct Face {
    std::string family;
    std::string file;
};
// Fontconfig returns the nearest face, so a result does not mean the family is installed; the
// caller has to compare names. The two substitutions apply the configuration's rules and the
// defaults that FcFontMatch expects beforehand. On failure the fields stay empty.
Face MatchedFace(FcConfig* config, const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    Face found;
    FcChar8* value = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
        found.family = reinterpret_cast<const char*>(value);
    if (match && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
        found.file = reinterpret_cast<const char*>(value);
    // Both strings are copied by now, as value points into match.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

// Compares byte by byte without regard to case, so "courier" equals "Courier". The casts keep
// bytes above 127 from reaching tolower as negative values, which would be undefined.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The system's font folders and rules, a cache of its own (the system's
// caches hold the faces under their own names only) and the rule that
// puts the family's name first on the stand-in face as it is scanned.
std::string AliasConfig(const std::string& family, const std::string& standIn, const std::vector<std::string>& fontDirs,
                        const std::vector<std::string>& ruleFiles, const std::string& cacheDir) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n";
    for (const std::string& d : fontDirs) xml += "  <dir>" + MarkupText(d) + "</dir>\n";
    xml += "  <match target=\"scan\">\n    <test name=\"family\" compare=\"eq\"><string>" + MarkupText(standIn) +
           "</string></test>\n    <edit name=\"family\" mode=\"prepend\"><string>" + MarkupText(family) +
           "</string></edit>\n  </match>\n";
    for (const std::string& f : ruleFiles) xml += "  <include ignore_missing=\"yes\">" + MarkupText(f) + "</include>\n";
    xml += "  <cachedir>" + MarkupText(cacheDir) + "</cachedir>\n</fontconfig>\n";
    return xml;
}

}  // namespace

std::optional<std::string> PrepareFontUnderItsName(const std::string& family, const std::string& folder) {
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system) return std::nullopt;
    const Face standIn = MatchedFace(system, family);
    // There is nothing to alias when no face was found or the match already bears the family's
    // name.
    if (standIn.family.empty() || standIn.file.empty() || SameName(standIn.family, family)) {
        FcConfigDestroy(system);
        return std::nullopt;
    }
    const std::vector<std::string> dirs = Strings(FcConfigGetFontDirs(system));
    // Every rule file the system read, but not its main file, which names
    // the system's caches.
    FcChar8* mainFile = FcConfigFilename(nullptr);
    const std::string main = mainFile ? reinterpret_cast<const char*>(mainFile) : "";
    if (mainFile) FcStrFree(mainFile);
    std::vector<std::string> rules;
    for (const std::string& f : Strings(FcConfigGetConfigFiles(system)))
        if (f != main) rules.push_back(f);
    FcConfigDestroy(system);

    std::error_code ec;
    const std::filesystem::path cache = std::filesystem::path(folder) / "cache";
    std::filesystem::create_directories(cache, ec);
    if (ec) return std::nullopt;
    const std::string path = (std::filesystem::path(folder) / "fonts.conf").string();
    if (!WriteChosenFile(path, AliasConfig(family, standIn.family, dirs, rules, cache.string()))) return std::nullopt;

    // Only a set-up under which the family's name finds the same face, under
    // that name, is used.
    FcConfig* mine = FcConfigCreate();
    // The order matters: fonts are built from what the file declared, so it must parse first, and
    // a null configuration skips both calls.
    bool works = mine && FcConfigParseAndLoad(mine, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) &&
                 FcConfigBuildFonts(mine);
    if (works) {
        const Face named = MatchedFace(mine, family);
        // The scan rule prepends the name and MatchedFace reads the first one: for "Courier" with
        // Nimbus Mono PS standing in, the match must say exactly "Courier" and give Nimbus's file.
        works = named.family == family && named.file == standIn.file;
    }
    if (mine) FcConfigDestroy(mine);
    if (!works) return std::nullopt;
    return path;
}

void OfferFontUnderItsName(const std::string& family) {
    // Even an empty value counts as set and is left alone.
    if (std::getenv("FONTCONFIG_FILE")) return;
    std::filesystem::path folder;
    // An empty variable is passed over like an unset one. With only HOME=/home/user, the file
    // becomes /home/user/.cache/dorkat/fontconfig/fonts.conf.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".cache";
    else
        return;
    if (const auto path = PrepareFontUnderItsName(family, (folder / "dorkat" / "fontconfig").string()))
        ::setenv("FONTCONFIG_FILE", path->c_str(), 1);
}

#else

std::optional<std::string> PrepareFontUnderItsName(const std::string&, const std::string&) { return std::nullopt; }
void OfferFontUnderItsName(const std::string&) {}

#endif

}  // namespace dorkat
