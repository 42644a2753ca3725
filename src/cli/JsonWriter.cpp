#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "model/NumberFormat.h"

void JsonWriter::Key(std::string_view key)
{
    if (!first_) out_ += ',';
    first_ = false;
    if (depth_ > 0) {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth_) * 2, ' ');
    }
    if (!key.empty()) {
        Quoted(key);
        out_ += ": ";
    }
}

void JsonWriter::Quoted(std::string_view text)
{
    out_ += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ += buf;
            } else {
                out_ += ch;
            }
        }
    }
    out_ += '"';
}

void JsonWriter::BeginObject(std::string_view key)
{
    if (depth_ > 0 || !out_.empty()) Key(key);
    out_ += '{';
    first_ = true;
    ++depth_;
}

void JsonWriter::EndObject()
{
    --depth_;
    out_ += '\n';
    out_.append(static_cast<size_t>(depth_) * 2, ' ');
    out_ += '}';
    first_ = false;
}

void JsonWriter::BeginArray(std::string_view key)
{
    Key(key);
    out_ += '[';
    first_ = true;
    ++depth_;
}

void JsonWriter::EndArray()
{
    --depth_;
    out_ += '\n';
    out_.append(static_cast<size_t>(depth_) * 2, ' ');
    out_ += ']';
    first_ = false;
}

void JsonWriter::Int(std::string_view key, int value)
{
    Key(key);
    out_ += fmt::Int(value);
}

void JsonWriter::Real(std::string_view key, double value)
{
    Key(key);
    if (std::isfinite(value)) out_ += fmt::Round17(value);
    else Quoted(fmt::Round17(value));
}

void JsonWriter::String(std::string_view key, std::string_view value)
{
    Key(key);
    Quoted(value);
}
