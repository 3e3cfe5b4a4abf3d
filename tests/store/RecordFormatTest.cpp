/*
 * Checks the text format of the records and the helpers around it. RecordReader takes a record
 * apart into values with a kind, and RecordWriter joins values with commas and ends the record
 * with CR LF. TextOrNumber carries a value between the two with its kind, so that a value read,
 * written and read again stays the same. The last tests cover rounding, columns, number checks,
 * Windows-1252 and upper and lower case.
 */
#include <gtest/gtest.h>

#include "store/RecordFormat.h"
#include "store/Text.h"

using namespace dorkat;
using K = FieldValue::Kind;

TEST(RecordReader, ReadsValuesWithTheirKinds) {
    struct Case {
        const char* data;
        std::vector<std::pair<K, std::string>> values;
    };
    // A comma before the line end leaves an empty value behind it, so 1,,3, gives four values. A
    // line end closes a value as a comma does, so the comma that opens the next line gives an
    // empty value between 3 and 4. A date keeps its text unchecked: 31 February passes.
    const Case cases[] = {
        {"\"a, b\",12\r\n", {{K::Quoted, "a, b"}, {K::Unquoted, "12"}}},
        {"1,,3,\r\n", {{K::Unquoted, "1"}, {K::Empty, ""}, {K::Unquoted, "3"}, {K::Empty, ""}}},
        {"  \"x\"  ,  abc  \r\n", {{K::Quoted, "x"}, {K::Unquoted, "abc"}}},
        {"#2026-02-31#,\"12\"", {{K::Date, "2026-02-31"}, {K::Quoted, "12"}}},
        // a record broken over lines reads the same as one line
        {"1,\"two\"\r\n3\r\n,4\r\n",
         {{K::Unquoted, "1"}, {K::Quoted, "two"}, {K::Unquoted, "3"}, {K::Empty, ""}, {K::Unquoted, "4"}}},
        {"5\n6\r7", {{K::Unquoted, "5"}, {K::Unquoted, "6"}, {K::Unquoted, "7"}}},
        {"\"\",\"\"\r\n", {{K::Quoted, ""}, {K::Quoted, ""}}},
    };
    for (const auto& c : cases) {
        RecordReader r(c.data);
        for (const auto& [kind, text] : c.values) {
            auto v = r.Next();
            ASSERT_TRUE(v) << c.data;
            EXPECT_EQ(v->kind, kind) << c.data << " / " << text;
            EXPECT_EQ(v->text, text) << c.data;
        }
        // Catches a reader that finds more values than the case lists.
        EXPECT_TRUE(r.AtEnd()) << c.data;
        EXPECT_FALSE(r.Next()) << "reading past the end of " << c.data;
    }
}

TEST(RecordReader, QuotedTwelveAndPlainTwelveAreTheSameIdButKeepTheirKind) {
    RecordReader r("\"12\",12");
    TextOrNumber a, b;
    ASSERT_TRUE(r.ReadTextOrNumber(a));
    ASSERT_TRUE(r.ReadTextOrNumber(b));
    EXPECT_EQ(a.kind, TextOrNumber::Kind::Text);
    EXPECT_EQ(b.kind, TextOrNumber::Kind::Number);
    // As Ids the two are equal, but the kind has to survive, since it decides whether quotes are
    // written back.
    EXPECT_EQ(a.AsText(), b.AsText());
}

TEST(RecordReader, NumberFieldsConvertAndRefuseText) {
    // Digits in quotes count as a number and an empty field as 0. Halves go to the even neighbour:
    // 1615.5 up to 1616, 1616.5 down to 1616.
    RecordReader r("\"17\",,1615.5,1616.5,abc,70000");
    int v = -1;
    EXPECT_TRUE(r.ReadInt16(v));
    EXPECT_EQ(v, 17);
    EXPECT_TRUE(r.ReadInt16(v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(r.ReadInt16(v));
    EXPECT_EQ(v, 1616);
    EXPECT_TRUE(r.ReadInt16(v));
    EXPECT_EQ(v, 1616);
    EXPECT_FALSE(r.ReadInt16(v));
    EXPECT_FALSE(r.ReadInt16(v)) << "beyond 16 bits";
    EXPECT_FALSE(r.ReadInt16(v)) << "past the end";
}

TEST(RecordWriter, WritesTheExactBytes) {
    RecordWriter w;
    // An empty last field shows only as the comma before the line end. After End the same writer
    // goes on with the next record.
    w.Int(7).Text("Ann Smith").Text("").Value(TextOrNumber::Text("12345")).Int(-3).Empty().End();
    w.DateValue(Date{2026, 1, 5}).Value(TextOrNumber::Number(999999)).Number(0.5).Value({}).End();
    EXPECT_EQ(w.Str(), "7,\"Ann Smith\",\"\",\"12345\",-3,\r\n#2026-01-05#,999999,0.5,\r\n");
}

// Values as a hostile or odd file holds them: read, written back, read again.
TEST(RecordWriter, WritesBackWhatWasReadSoThatItReadsTheSame) {
    struct Case {
        const char* field;
        const char* written;
    };
    // A double would lose digits of the 20-digit number and can't hold 1e400, so the digits read
    // must be kept. A text with a double quote in it can't be put in quotes, as the inner quote
    // would end it early.
    const Case cases[] = {
        // numbers are written back with the digits they were read with
        {"12345678901234567890", "12345678901234567890"},
        {"1e400", "1e400"},
        {"0.000001", "0.000001"},
        {"51e-23", "51e-23"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"1616", "1616"},
        // texts holding a double quote keep the form they were read in
        {"Bo\"Jr", "Bo\"Jr"},
        {"x\"", "x\""},
        {"#\"Ann#", "#\"Ann#"},
        {"#\"Ann#2#", "#\"Ann#2#"},
        {"#\"#", "#\"#"},
    };
    for (const auto& c : cases) {
        TextOrNumber held;
        RecordReader r(c.field);
        ASSERT_TRUE(r.ReadTextOrNumber(held)) << c.field;
        std::string text = held.AsText();
        // Each save starts from what the one before gave back, so a form that drifts a little
        // every time shows up at the second save.
        for (int save = 0; save < 2; ++save) {
            RecordWriter w;
            w.Value(held).End();
            EXPECT_EQ(w.Str(), std::string(c.written) + "\r\n") << c.field;
            RecordReader again(w.Str());
            TextOrNumber reread;
            ASSERT_TRUE(again.ReadTextOrNumber(reread));
            EXPECT_EQ(reread, held) << c.field << " after save " << save + 1;
            held = reread;
        }
        EXPECT_EQ(held.AsText(), text);
    }
}

TEST(Text, RoundingAndColumns) {
    EXPECT_EQ(RoundHalfEven(1615.5), 1616);
    EXPECT_EQ(RoundHalfEven(1616.5), 1616);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(1583.51), 1584);
    EXPECT_EQ(RightAlign(42, 5), "   42");
    EXPECT_EQ(RightAlign(1234567, 5), "1234567") << "numbers push, never cut";
    // The name column is 23 wide: Bo gets 21 spaces, and a longer name is cut after 23 characters.
    EXPECT_EQ(NameFormat("Bo"), "Bo" + std::string(21, ' '));
    EXPECT_EQ(NameFormat("A very long name of a player"), "A very long name of a p");
    EXPECT_TRUE(IsNumeric(" 12 "));
    EXPECT_TRUE(IsNumeric("-1.5e3"));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("12a"));
    // A point without a digit is no number.
    EXPECT_FALSE(IsNumeric("."));
}

TEST(Text, Windows1252AtTheEdge) {
    std::string cp;
    EXPECT_TRUE(Utf8ToCp1252("Søren Æbelø €", cp));
    // The literal is split because a hex escape takes in every hex digit after it: the b and e of
    // "bel" would become part of \xC6.
    EXPECT_EQ(cp, std::string("S\xF8ren \xC6") + "bel\xF8 \x80");
    EXPECT_EQ(Cp1252ToUtf8(cp), "Søren Æbelø €");
    EXPECT_FALSE(Utf8ToCp1252("漢", cp));
    // A quote would end the text field and a CR the value, so neither can be stored. A comma is
    // harmless inside quotes.
    EXPECT_FALSE(IsStorableText("say \"hi\""));
    EXPECT_FALSE(IsStorableText("two\rlines"));
    EXPECT_TRUE(IsStorableText("Ærø, 3"));
    // The first letters are equal once case is ignored, so e before F decides.
    EXPECT_LT(CompareNoCase(std::string("\xE6") + "ble", std::string("\xC6") + "BLF"), 0);
    // Upper case is the inverse of folding, for every letter that has both.
    for (int c = 0; c < 256; ++c) {
        const std::string small(1, FoldCase(static_cast<char>(c)));
        // Bytes that folding leaves alone are skipped; for the others, ToUpper must lead back to
        // the byte it started from.
        if (small[0] != static_cast<char>(c)) {
            EXPECT_EQ(ToUpper(small), std::string(1, static_cast<char>(c))) << c;
        }
    }
    // Both lie among the small letters. Taking off 0x20, as for a letter, would turn the division
    // sign into the multiplication sign, and sharp s has no capital in Windows-1252.
    EXPECT_EQ(ToUpper("\xF7\xDF"), "\xF7\xDF") << "the division sign and sharp s stay";
}
