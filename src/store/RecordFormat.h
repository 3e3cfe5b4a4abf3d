#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Date.h"

namespace dorkat {

// One value as it stood in a file.
struct FieldValue {
    enum class Kind { Empty, Quoted, Unquoted, Date };
    Kind kind = Kind::Empty;
    std::string text;  // without quotes or '#' signs

    bool operator==(const FieldValue&) const = default;
    bool IsEmpty() const { return kind == Kind::Empty; }
    // Unquoted and reads as a number.
    bool IsNumber() const;
};

// A value as it stands in the data it was read from: nothing copied.
struct FieldView {
    FieldValue::Kind kind = FieldValue::Kind::Empty;
    std::string_view text;  // without quotes or '#' signs
};

// A value that may be held as text or as a number (membership numbers,
// carried totals, the workfile name). It is written back as it is held.
struct TextOrNumber {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string text;  // a number: its digits as read (empty when computed)
    double number = 0;

    static TextOrNumber Text(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static TextOrNumber Number(double n) { return {Kind::Number, {}, n}; }
    static TextOrNumber From(const FieldValue& v);
    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsNumber() const { return kind == Kind::Number; }
    // The value as text: a number as its plain decimal digits (one too
    // large for a double's whole digits as it was read), empty as "".
    std::string AsText() const;
    bool operator==(const TextOrNumber& o) const;
};

// Plain decimal form of a number: no exponent, "." as decimal point; never
// "inf" or "nan" (those give "0").
std::string FormatNumber(double n);

// Reads values one after another; commas and line ends both separate them.
class RecordReader {
public:
    explicit RecordReader(std::string_view data) : data_(data) {}
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Only blanks and line ends are left: no further record.
    bool OnlyBlankLinesLeft() const;
    // The next value; nullopt when reading past the end of the data.
    std::optional<FieldValue> Next();
    // The same into an existing value, reusing its storage; false when
    // reading past the end (out is then unchanged).
    bool Next(FieldValue& out);
    // The same as a view into the data, for readers that copy only what
    // they keep.
    bool Next(FieldView& out);

    // Typed reads. Each consumes one value and returns false when it is past
    // the end or of the wrong kind for the field.
    bool ReadText(std::string& out);
    bool ReadInt(long& out);   // number field: empty gives 0, decimals round half to even
    bool ReadInt16(int& out);  // as ReadInt, within -32768 .. 32767
    bool ReadTextOrNumber(TextOrNumber& out);
    bool ReadDate(Date& out);

private:
    void SkipSeparator();
    std::string_view data_;
    size_t pos_ = 0;
};

// Builds records in the exact written form.
class RecordWriter {
public:
    RecordWriter& Text(std::string_view t);
    RecordWriter& Int(long n);
    RecordWriter& Number(double n);
    RecordWriter& Empty();
    RecordWriter& DateValue(const Date& d);
    RecordWriter& Value(const TextOrNumber& v);
    // A value in the form it was read in: quoted, bare, empty or between '#'.
    RecordWriter& Field(const FieldValue& v);
    RecordWriter& Field(const FieldView& v);
    // Ends the record with CR LF.
    RecordWriter& End();
    // Room for about `bytes` of output, so that a large file is not copied
    // over and over as it grows.
    void Reserve(size_t bytes) { out_.reserve(bytes); }
    const std::string& Str() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void Separate();
    std::string out_;
    bool lineStart_ = true;
};

}  // namespace dorkat
