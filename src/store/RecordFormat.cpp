#include "store/RecordFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "store/Text.h"

namespace dorkat {

bool FieldValue::IsNumber() const { return kind == Kind::Unquoted && IsNumeric(text); }

TextOrNumber TextOrNumber::From(const FieldValue& v) {
    switch (v.kind) {
        case FieldValue::Kind::Empty:
            return {};
        case FieldValue::Kind::Unquoted:
            if (IsNumeric(v.text)) return {Kind::Number, v.text, ToNumber(v.text)};
            return Text(v.text);
        default:
            return Text(v.text);
    }
}

namespace {
// Whether a number's plain decimal form gives back the number it was read
// from; beyond 15 digits (or at inf), or too small for the decimals it is
// written with, it does not, so the digits as read are kept.
bool HoldsExactly(double n) { return std::isfinite(n) && std::fabs(n) < 1e15 && ToNumber(FormatNumber(n)) == n; }
}  // namespace

std::string TextOrNumber::AsText() const {
    switch (kind) {
        case Kind::Empty:
            return {};
        case Kind::Text:
            return text;
        case Kind::Number:
            return HoldsExactly(number) || text.empty() ? FormatNumber(number) : text;
    }
    return {};
}

bool TextOrNumber::operator==(const TextOrNumber& o) const {
    if (kind != o.kind) return false;
    if (kind == Kind::Number) return number == o.number && AsText() == o.AsText();
    return text == o.text;
}

std::string FormatNumber(double n) {
    if (!std::isfinite(n)) return "0";
    char buf[512];
    if (n == std::floor(n)) {
        std::snprintf(buf, sizeof buf, "%.0f", n);
        return buf;
    }
    // Fifteen significant digits, as before, but never with an exponent.
    std::snprintf(buf, sizeof buf, "%.15g", n);
    if (!std::strchr(buf, 'e')) return buf;
    std::snprintf(buf, sizeof buf, "%.20f", n);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// After a value: blanks, then one comma or one line end (CR LF, CR or LF).
void RecordReader::SkipSeparator() {
    while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    if (pos_ >= data_.size()) return;
    const char c = data_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

bool RecordReader::OnlyBlankLinesLeft() const {
    for (size_t i = pos_; i < data_.size(); ++i)
        if (data_[i] != ' ' && data_[i] != '\t' && data_[i] != '\r' && data_[i] != '\n') return false;
    return true;
}

std::optional<FieldValue> RecordReader::Next() {
    FieldValue v;
    if (!Next(v)) return std::nullopt;
    return v;
}

bool RecordReader::Next(FieldView& v) {
    if (AtEnd()) return false;
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    v = {};
    if (pos_ >= data_.size()) return true;  // blanks up to the end: an empty value
    const char c = data_[pos_];
    if (c == '"') {
        const size_t close = data_.find('"', pos_ + 1);
        const size_t stop = close == std::string_view::npos ? data_.size() : close;
        v.kind = FieldValue::Kind::Quoted;
        v.text = data_.substr(pos_ + 1, stop - pos_ - 1);
        pos_ = close == std::string_view::npos ? data_.size() : close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
        SkipSeparator();
        return true;
    }
    size_t end = pos_;
    while (end < data_.size() && data_[end] != ',' && data_[end] != '\r' && data_[end] != '\n') ++end;
    size_t last = end;
    while (last > pos_ && data_[last - 1] == ' ') --last;  // trailing blanks removed
    const std::string_view text = data_.substr(pos_, last - pos_);
    pos_ = end;
    SkipSeparator();
    if (text.size() >= 2 && text.front() == '#' && text.back() == '#') {
        v.kind = FieldValue::Kind::Date;
        v.text = text.substr(1, text.size() - 2);
    } else if (!text.empty()) {
        v.kind = FieldValue::Kind::Unquoted;
        v.text = text;
    }
    return true;
}

bool RecordReader::Next(FieldValue& v) {
    FieldView view;
    if (!Next(view)) return false;
    v.kind = view.kind;
    v.text.assign(view.text.data(), view.text.size());
    return true;
}

bool RecordReader::ReadText(std::string& out) {
    auto v = Next();
    if (!v) return false;
    out = v->text;
    return true;
}

bool RecordReader::ReadInt(long& out) {
    auto v = Next();
    if (!v) return false;
    if (v->kind == FieldValue::Kind::Empty) {
        out = 0;
        return true;
    }
    if (v->kind == FieldValue::Kind::Date || !IsNumeric(v->text)) return false;
    const double d = ToNumber(v->text);
    if (!(std::fabs(d) < 2147483648.0)) return false;
    out = RoundHalfEven(d);
    return true;
}

bool RecordReader::ReadInt16(int& out) {
    long n = 0;
    if (!ReadInt(n) || n < -32768 || n > 32767) return false;
    out = static_cast<int>(n);
    return true;
}

bool RecordReader::ReadTextOrNumber(TextOrNumber& out) {
    auto v = Next();
    if (!v) return false;
    out = TextOrNumber::From(*v);
    return true;
}

bool RecordReader::ReadDate(Date& out) {
    auto v = Next();
    if (!v) return false;
    int y = 0, m = 0, d = 0;
    if (v->kind != FieldValue::Kind::Date && v->kind != FieldValue::Kind::Quoted) return false;
    if (std::sscanf(v->text.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return false;
    out = Date{y, m, d};
    return out.IsValid();
}

void RecordWriter::Separate() {
    if (!lineStart_) out_ += ',';
    lineStart_ = false;
}

namespace {
// A text holding a double quote cannot be quoted; bare it reads back
// unchanged unless it holds a separator or looks like a quoted value or a
// date.
bool ReadsBackBare(std::string_view t) {
    if (t.empty() || t.front() == '"' || t.front() == ' ' || t.front() == '\t' || t.back() == ' ') return false;
    if (t.size() >= 2 && t.front() == '#' && t.back() == '#') return false;
    return t.find_first_of(",\r\n") == std::string_view::npos;
}
}  // namespace

RecordWriter& RecordWriter::Text(std::string_view t) {
    Separate();
    if (t.find('"') != std::string_view::npos) {
        if (ReadsBackBare(t)) {
            out_ += t;
            return *this;
        }
        // Between '#' signs it reads back as it stands, '#' signs inside
        // included, as long as it holds no separator (a text read from a
        // file never does).
        if (t.find_first_of(",\r\n") == std::string_view::npos) {
            out_ += '#';
            out_ += t;
            out_ += '#';
            return *this;
        }
        // No form reads it back: the quote becomes an apostrophe rather
        // than cutting the text short.
        out_ += '"';
        for (char c : t) out_ += c == '"' ? '\'' : c;
        out_ += '"';
        return *this;
    }
    out_ += '"';
    out_ += t;
    out_ += '"';
    return *this;
}

RecordWriter& RecordWriter::Int(long n) {
    Separate();
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    out_.append(digits, r.ptr);
    return *this;
}

RecordWriter& RecordWriter::Number(double n) {
    Separate();
    out_ += FormatNumber(n);
    return *this;
}

RecordWriter& RecordWriter::Empty() {
    Separate();
    return *this;
}

RecordWriter& RecordWriter::DateValue(const Date& d) {
    Separate();
    out_ += '#';
    out_ += d.Iso();
    out_ += '#';
    return *this;
}

RecordWriter& RecordWriter::Value(const TextOrNumber& v) {
    switch (v.kind) {
        case TextOrNumber::Kind::Empty:
            return Empty();
        case TextOrNumber::Kind::Text:
            return Text(v.text);
        case TextOrNumber::Kind::Number:
            Separate();
            out_ += v.AsText();
            return *this;
    }
    return *this;
}

RecordWriter& RecordWriter::Field(const FieldValue& v) { return Field(FieldView{v.kind, v.text}); }

RecordWriter& RecordWriter::Field(const FieldView& v) {
    switch (v.kind) {
        case FieldValue::Kind::Empty:
            return Empty();
        case FieldValue::Kind::Quoted:
            return Text(v.text);
        case FieldValue::Kind::Unquoted:
            Separate();
            out_ += v.text;
            return *this;
        case FieldValue::Kind::Date:
            Separate();
            out_ += '#';
            out_ += v.text;
            out_ += '#';
            return *this;
    }
    return *this;
}

RecordWriter& RecordWriter::End() {
    out_ += "\r\n";
    lineStart_ = true;
    return *this;
}

}  // namespace dorkat
