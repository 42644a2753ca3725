/*
 * Builds instance text in one string buffer and hands it to the output in pieces. Begin takes the
 * next number and opens the argument list, the chained calls append arguments, and End closes it.
 * Whether an argument needs a comma before it is one shared flag, so nested lists need no stack.
 * The buffer is checked for size only after a whole line or instance, and the last piece goes out
 * only when the caller calls Flush.
 */
#include "ifc/StepWriter.h"

#include <charconv>
#include <cmath>

#include "io/ByteOutput.h"

namespace dunmalet {

namespace {

// A threshold, not a limit: one long instance may take the buffer past it before End checks.
constexpr size_t kPiece = 1 << 20;
constexpr char kHex[] = "0123456789ABCDEF";

// The next code point of UTF-8 text; U+FFFD for a broken sequence, which is then skipped a byte.
char32_t NextCodePoint(std::string_view s, size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // A sequence cut off by the end of the text counts as broken; i must be below s.size() on
    // entry.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: for E2 82 AC the mask is 0x0F, leaving 2, and the loop
    // makes 0x82, then 0x20AC.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((n & 0xC0) != 0x80) {
            // Skipping only the lead byte lets the byte that broke the sequence be read again, so
            // a quote or letter there is not lost.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
}

void AppendUnit(std::string& out, unsigned unit)
{
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

}  // namespace

void StepWriter::AppendString(std::string& out, std::string_view s)
{
    // Most texts are identifiers and plain names: copied whole.
    bool plain = true;
    for (const char c : s) plain = plain && c >= 0x20 && c < 0x7F && c != '\'' && c != '\\';
    if (plain) {
        out += '\'';
        out += s;
        out += '\'';
        return;
    }
    out += '\'';
    bool wide = false;
    for (size_t i = 0; i < s.size();) {
        char32_t c = NextCodePoint(s, i);
        if (c < 0x20 || c == 0x7F) c = ' ';
        if (c < 0x7F) {
            // The wide run must end before an ASCII character, which would otherwise be read as
            // hex digits.
            if (wide) out += "\\X0\\";
            wide = false;
            if (c == '\'') out += '\'';
            if (c == '\\') out += '\\';
            out += static_cast<char>(c);
            continue;
        }
        if (!wide) out += "\\X2\\";
        wide = true;
        if (c > 0xFFFF) {
            // A surrogate pair: U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten
            // DE00.
            c -= 0x10000;
            AppendUnit(out, 0xD800 + static_cast<unsigned>(c >> 10));
            AppendUnit(out, 0xDC00 + static_cast<unsigned>(c & 0x3FF));
        } else {
            AppendUnit(out, static_cast<unsigned>(c));
        }
    }
    if (wide) out += "\\X0\\";
    out += '\'';
}

void StepWriter::AppendReal(std::string& out, double value)
{
    if (!std::isfinite(value) || value == 0) value = 0;  // no -0. and nothing a reader cannot parse
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::string_view s(text, static_cast<size_t>(end - text));
    const size_t e = s.find('e');
    const std::string_view mantissa = s.substr(0, e);
    out += mantissa;
    // The point belongs before the exponent: 5 becomes "5." and 1e+20 becomes "1.E+20".
    if (mantissa.find('.') == std::string_view::npos) out += '.';
    if (e != std::string_view::npos) {
        out += 'E';
        out += s.substr(e + 1);
    }
}

void StepWriter::Line(std::string_view text)
{
    buf_ += text;
    buf_ += '\n';
    FlushIfFull();
}

int StepWriter::Begin(std::string_view entity)
{
    const int id = next_++;
    buf_ += '#';
    char text[16];
    buf_.append(text, std::to_chars(text, text + sizeof text, id).ptr);
    buf_ += '=';
    buf_ += entity;
    buf_ += '(';
    comma_ = false;
    return id;
}

void StepWriter::End()
{
    buf_ += ");\n";
    FlushIfFull();
}

void StepWriter::Separate()
{
    // Begin, Open and Typed clear the flag for a first argument; Close sets it, so whatever
    // follows a list gets its comma.
    if (comma_) buf_ += ',';
    comma_ = true;
}

StepWriter& StepWriter::Ref(int id)
{
    Separate();
    buf_ += '#';
    char text[16];
    buf_.append(text, std::to_chars(text, text + sizeof text, id).ptr);
    return *this;
}

StepWriter& StepWriter::Str(std::string_view utf8)
{
    Separate();
    AppendString(buf_, utf8);
    return *this;
}

StepWriter& StepWriter::Real(double value)
{
    Separate();
    AppendReal(buf_, value);
    return *this;
}

StepWriter& StepWriter::Int(long long value)
{
    Separate();
    char text[24];
    buf_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    return *this;
}

StepWriter& StepWriter::Enum(std::string_view name)
{
    Separate();
    buf_ += '.';
    buf_ += name;
    buf_ += '.';
    return *this;
}

StepWriter& StepWriter::Null()
{
    buf_ += comma_ ? std::string_view(",$") : std::string_view("$");
    comma_ = true;
    return *this;
}

StepWriter& StepWriter::Derived()
{
    Separate();
    buf_ += '*';
    return *this;
}

StepWriter& StepWriter::Open()
{
    Separate();
    buf_ += '(';
    comma_ = false;
    return *this;
}

StepWriter& StepWriter::Typed(std::string_view type)
{
    Separate();
    buf_ += type;
    buf_ += '(';
    comma_ = false;
    return *this;
}

StepWriter& StepWriter::Close()
{
    buf_ += ')';
    comma_ = true;
    return *this;
}

StepWriter::StepWriter(ByteOutput& out) : out_(out) { buf_.reserve(kPiece + kPiece / 2); }

void StepWriter::FlushIfFull()
{
    if (buf_.size() >= kPiece) Flush();
}

bool StepWriter::Flush()
{
    // After a failed write nothing more is sent, but the buffer is still emptied, so a caller that
    // carries on does not pile up text.
    if (!failed_ && !buf_.empty() && !out_.Write(buf_)) failed_ = true;
    buf_.clear();
    return !failed_;
}

}  // namespace dunmalet
