/*
 * Builds JSON text in a string and passes it to a stdio stream in large pieces. Value methods call
 * Key first, which sets the comma, the line break and the name from first_ and depth_, so every
 * Begin call needs its matching End. A failed write is remembered in failed_ and reported by
 * Finish.
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace {

constexpr size_t kBufferSize = 1 << 16;

}  // namespace

// The 4096 bytes above the flush mark absorb a short overshoot between two checks without a
// reallocation.
JsonWriter::JsonWriter(std::FILE* out) : out_(out) { buf_.reserve(kBufferSize + 4096); }

JsonWriter::~JsonWriter() { Finish(); }

// Called after strings and closed objects only, so a run of numbers grows the buffer until the
// next of these. After a failed write the buffer is still emptied, which keeps memory bounded.
void JsonWriter::FlushIfFull()
{
    if (buf_.size() < kBufferSize) return;
    if (!failed_ && std::fwrite(buf_.data(), 1, buf_.size(), out_) != buf_.size()) failed_ = true;
    buf_.clear();
}

// The destructor calls this again. A second call finds the buffer empty but still flushes the
// stream, so out_ must stay open as long as the writer lives.
bool JsonWriter::Finish()
{
    if (!buf_.empty() && !failed_ && std::fwrite(buf_.data(), 1, buf_.size(), out_) != buf_.size())
        failed_ = true;
    buf_.clear();
    if (std::fflush(out_) != 0 || std::ferror(out_)) failed_ = true;
    return !failed_;
}

void JsonWriter::Indent()
{
    buf_ += '\n';
    buf_.append(static_cast<size_t>(depth_) * 2, ' ');
}

void JsonWriter::Key(std::string_view key)
{
    if (!first_) buf_ += ',';
    first_ = false;
    if (depth_ > 0) Indent();
    // An empty key marks an array element, which gets its comma and line break but no name.
    if (!key.empty()) {
        buf_ += '"';
        buf_ += key;
        buf_ += "\": ";
    }
}

void JsonWriter::Quoted(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    buf_ += '"';
    size_t run = 0;  // start of the characters not yet copied
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up count as plain, so UTF-8 text passes unchanged.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        buf_.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': buf_ += "\\\""; break;
        case '\\': buf_ += "\\\\"; break;
        case '\n': buf_ += "\\n"; break;
        case '\r': buf_ += "\\r"; break;
        case '\t': buf_ += "\\t"; break;
        default:
            buf_ += "\\u00";
            // Byte 0x1F gives the digits 1 and f; only values below 0x20 get here, so the leading
            // 00 is right.
            buf_ += kHex[c >> 4];
            buf_ += kHex[c & 15];
        }
    }
    buf_.append(text.data() + run, text.size() - run);
    buf_ += '"';
    FlushIfFull();
}

void JsonWriter::BeginObject(std::string_view key)
{
    // The outermost object has nothing before it, so it skips the comma and line break.
    if (started_) Key(key);
    started_ = true;
    buf_ += '{';
    first_ = true;
    ++depth_;
}

void JsonWriter::EndObject()
{
    --depth_;
    Indent();
    buf_ += '}';
    // The closed object is itself a member of what encloses it, so the next sibling needs a comma.
    first_ = false;
    FlushIfFull();
}

void JsonWriter::BeginArray(std::string_view key)
{
    Key(key);
    started_ = true;
    buf_ += '[';
    first_ = true;
    ++depth_;
}

void JsonWriter::EndArray()
{
    --depth_;
    Indent();
    buf_ += ']';
    first_ = false;
}

void JsonWriter::Int(std::string_view key, int value)
{
    Key(key);
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    buf_.append(digits, r.ptr);
}

void JsonWriter::Real(std::string_view key, double value)
{
    Key(key);
    if (std::isnan(value)) {
        buf_ += "\"nan\"";
    } else if (std::isinf(value)) {
        buf_ += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        char digits[32];
        const auto r = std::to_chars(digits, digits + sizeof digits, value);
        buf_.append(digits, r.ptr);
    }
}

void JsonWriter::String(std::string_view key, std::string_view value)
{
    Key(key);
    Quoted(value);
}

void JsonWriter::Bool(std::string_view key, bool value)
{
    Key(key);
    buf_ += value ? "true" : "false";
}

void JsonWriter::Null(std::string_view key)
{
    Key(key);
    buf_ += "null";
}
