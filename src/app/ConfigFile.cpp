#include "app/ConfigFile.h"

#include <filesystem>
#include <optional>

#include "io/AtomicFile.h"
#include "io/TextFileRead.h"
#include "model/Utf8.h"

namespace configfile {

namespace {

// A few kilobytes at the most; a larger file is none of ours and is not read at all.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// A list item or value of its own that stands for no value at all (an empty list).
constexpr std::string_view kNoValue = "@Invalid()";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// One line of the file at `pos`, with a quoted value running on over line ends, an escaped line end
// continuing it and a ';' outside quotes starting a comment; `pos` moves past it.
std::string_view NextLine(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    const std::size_t start = pos;
    bool quoted = false;
    std::size_t i = start;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '\n' || c == '\r') && !quoted) break;
        if (c == ';' && !quoted) {
            if (i == start) {
                while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
                pos = i;
                return {};
            }
            break;
        }
        if (c == '"') quoted = !quoted;
        if (c == '\\' && i + 1 < text.size()) ++i;
        ++i;
    }
    pos = i;
    return text.substr(start, i - start);
}

// Drops the spaces and tabs after `keep` that end an unquoted item.
void ChopTrailingSpaces(std::string& s, std::size_t keep)
{
    std::size_t n = s.size();
    while (n > keep && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
    s.resize(n);
}

// A value as the items it lists: escapes decoded, quotes taken off, items split at commas outside
// quotes; one item for a value without a comma.
std::vector<std::string> Items(std::string_view v)
{
    std::vector<std::string> items;
    std::string item;
    std::size_t keep = 0;  // the item's end that trailing-space trimming must not cross
    bool quoted = false;
    bool itemQuoted = false;
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
    };
    skipSpaces();
    while (i < v.size()) {
        const char c = v[i];
        if (c == '\\') {
            if (++i >= v.size()) break;
            const char e = v[i++];
            static constexpr std::string_view kFrom = "abfnrtv\"?'\\";
            static constexpr std::string_view kTo = "\a\b\f\n\r\t\v\"?'\\";
            if (const std::size_t k = kFrom.find(e); k != std::string_view::npos) {
                item += kTo[k];
            } else if (e == 'x' || OctalDigit(e) >= 0) {
                const bool hex = e == 'x';
                char32_t code = hex ? 0 : static_cast<char32_t>(OctalDigit(e));
                for (int d; i < v.size() && (d = hex ? HexDigit(v[i]) : OctalDigit(v[i])) >= 0; ++i)
                    code = ((code << (hex ? 4 : 3)) + static_cast<char32_t>(d)) & 0xFFFF;
                dunmalet::AppendUtf8(item, code);
            } else if (e == '\n' || e == '\r') {
                if (i < v.size() && (v[i] == '\n' || v[i] == '\r') && v[i] != e) ++i;
            }
            keep = item.size();
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            quoted = !quoted;
            if (!quoted) skipSpaces();
            keep = item.size();
        } else if (c == ',' && !quoted) {
            if (!itemQuoted) ChopTrailingSpaces(item, keep);
            items.push_back(std::move(item));
            item.clear();
            keep = 0;
            itemQuoted = false;
            ++i;
            skipSpaces();
        } else {
            item += c;
            ++i;
        }
    }
    if (!itemQuoted) ChopTrailingSpaces(item, keep);
    items.push_back(std::move(item));
    return items;
}

// A stored string as the value it stands for: a leading '@' is doubled when written; any other '@'
// form is a value of a kind the program never writes.
std::optional<std::string> ValueOf(std::string item)
{
    if (item.empty() || item == kNoValue) return std::nullopt;
    if (item[0] != '@') return item;
    if (item.size() > 1 && item[1] == '@') return item.substr(1);
    return std::nullopt;
}

void AppendEscaped(std::string& out, std::string_view s)
{
    const std::size_t start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // After a numeric escape a hex digit must be escaped too, or it would read as part of it.
        if (escapeNextIfHex && HexDigit(ch) >= 0) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0': out += "\\0"; escapeNextIfHex = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        default:
            if (c <= 0x1F) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\x";
                if (c >> 4) out += kHex[c >> 4];
                out += kHex[c & 0x0F];
                escapeNextIfHex = true;
            } else {
                out += ch;
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, 1, '"');
        out += '"';
    }
}

}  // namespace

std::vector<std::string> Parse(std::string_view text, std::string_view group, std::string_view key)
{
    std::vector<std::string> values;
    std::string_view inGroup;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        if (line.empty()) continue;
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            inGroup = Trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inGroup != group || equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != key) continue;
        // A key given twice: the last one holds.
        values.clear();
        for (std::string& item : Items(line.substr(equals + 1)))
            if (std::optional<std::string> value = ValueOf(std::move(item))) values.push_back(std::move(*value));
    }
    return values;
}

std::string Format(std::string_view group, std::string_view key, const std::vector<std::string>& values)
{
    std::string text = "[" + std::string(group) + "]\n" + std::string(key) + "=";
    if (values.empty()) text += kNoValue;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        AppendEscaped(text, values[i].starts_with('@') ? "@" + values[i] : values[i]);
    }
    text += "\n";
    return text;
}

std::vector<std::string> Read(const std::string& path, std::string_view group, std::string_view key)
{
    const std::optional<std::string> text = dunmalet::ReadRegularFile(path, kMaxFileBytes);
    return text ? Parse(*text, group, key) : std::vector<std::string>{};
}

void Write(const std::string& path, std::string_view group, std::string_view key,
           const std::vector<std::string>& values)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    dunmalet::WriteFileAtomically(path, Format(group, key, values));
}

}  // namespace configfile
