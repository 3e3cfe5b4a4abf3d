// The print font offered under its own name where another face stands in.
#include <gtest/gtest.h>

#include "platform/qt/FontNames.h"
#include "support/Doubles.h"

#ifdef DORKAT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

using namespace dorkat;
using namespace dorkat::test;

namespace {
// The family and file of the face a set-up sets in for a name.
std::pair<std::string, std::string> Face(FcConfig* config, const char* family) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r = FcResultNoMatch;
    FcPattern* m = FcFontMatch(config, p, &r);
    std::pair<std::string, std::string> out;
    FcChar8* s = nullptr;
    if (m && FcPatternGetString(m, FC_FAMILY, 0, &s) == FcResultMatch) out.first = reinterpret_cast<char*>(s);
    if (m && FcPatternGetString(m, FC_FILE, 0, &s) == FcResultMatch) out.second = reinterpret_cast<char*>(s);
    if (m) FcPatternDestroy(m);
    FcPatternDestroy(p);
    return out;
}
}  // namespace

TEST(FontNames, TheStandInForCourierIsListedAsCourierAndStaysTheSameFace) {
    TempDir tmp;
    FcConfig* system = FcInitLoadConfigAndFonts();
    const auto before = Face(system, "Courier");
    const auto installed = Face(system, "monospace");
    FcConfigDestroy(system);

    // A family installed under its own name needs nothing.
    EXPECT_FALSE(PrepareFontUnderItsName(installed.first, (tmp.path() / "own").string()));

    const auto path = PrepareFontUnderItsName("Courier", tmp.str());
    if (before.first == "Courier") {
        EXPECT_FALSE(path);
        GTEST_SKIP() << "a face named Courier is installed here";
    }
    ASSERT_TRUE(path) << "stand-in " << before.first;
    FcConfig* mine = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(mine, reinterpret_cast<const FcChar8*>(path->c_str()), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(mine));
    // Listed under the name: what a font dialog offers.
    FcPattern* named = FcPatternCreate();
    FcPatternAddString(named, FC_FAMILY, reinterpret_cast<const FcChar8*>("Courier"));
    FcObjectSet* what = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
    FcFontSet* listed = FcFontList(mine, named, what);
    ASSERT_NE(listed, nullptr);
    EXPECT_GT(listed->nfont, 0);
    FcFontSetDestroy(listed);
    FcObjectSetDestroy(what);
    FcPatternDestroy(named);
    // The same face as before: what is printed does not change.
    const auto after = Face(mine, "Courier");
    EXPECT_EQ(after.first, "Courier");
    EXPECT_EQ(after.second, before.second);
    // The stand-in's own name still finds it.
    EXPECT_EQ(Face(mine, before.first.c_str()).second, before.second);
    FcConfigDestroy(mine);
}
#endif
