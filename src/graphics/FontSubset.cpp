/*
 * Builds a smaller TrueType file from the tables it keeps. It reads the source directory, extends
 * the glyph list by the parts of composite glyphs, rewrites the outlines and their offsets, blanks
 * the unused metrics and writes a new directory with checksums. The glyph count and numbering stay
 * as they were, so maxp, cmap and the references inside composite glyphs can be copied unchanged.
 * An unusable directory or a missing needed table gives an empty string.
 */
#include "graphics/FontSubset.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace gfx {

namespace {

// Big-endian reads that answer 0 beyond the end, so that a damaged file cannot read out of bounds.
struct Reader {
    std::string_view b;
    std::uint32_t U16(size_t at) const
    {
        // Comparing the remaining length instead of at + 2 avoids a wrap-around for a huge offset.
        if (at > b.size() || b.size() - at < 2) return 0;
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]));
    }
    // The cast through 16 bits restores the sign: 0xFFFF becomes -1.
    std::int32_t S16(size_t at) const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(at))); }
    std::uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
};

void Put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v >> 8 & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v >> 16);
    Put16(out, v & 0xFFFF);
}

void Set32(std::string& s, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i) & 0xFF);
}

// Adds the table up as big-endian words modulo 2^32. A short last word is filled with zeros, so
// the sum matches the table as padded in the file: bytes 01 00 00 00 02 give 0x03000000.
std::uint32_t CheckSum(std::string_view table)
{
    std::uint32_t sum = 0;
    for (size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < table.size() ? static_cast<unsigned char>(table[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// The tables an embedded font is drawn with; the rest serve text layout, which the document has done.
constexpr std::array<std::string_view, 12> kKeptTables = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                                          "hhea", "hmtx", "loca", "maxp", "name", "post"};

// The glyphs a composite glyph is made of.
void AddComponents(const Reader& glyph, std::vector<std::uint16_t>& out)
{
    // A negative contour count marks a composite glyph; an empty outline reads as 0 and has no
    // parts.
    if (glyph.S16(0) >= 0) return;
    constexpr std::uint32_t kWords = 0x0001, kScale = 0x0008, kMore = 0x0020, kXYScale = 0x0040, kTwoByTwo = 0x0080;
    // The part records follow the contour count and the four values of the bounding box, five
    // 16-bit numbers.
    size_t at = 10;
    // Starting with kMore lets the first record be read; the size test ends the walk in a
    // truncated glyph.
    for (std::uint32_t flags = kMore; flags & kMore && at + 4 <= glyph.b.size();) {
        flags = glyph.U16(at);
        out.push_back(static_cast<std::uint16_t>(glyph.U16(at + 2)));
        // A record is flags and glyph number, then two arguments, then an optional transform: with
        // word arguments and a single scale it takes 4 + 4 + 2 = 10 bytes.
        at += 4 + (flags & kWords ? 4 : 2);
        if (flags & kScale) at += 2;
        else if (flags & kXYScale) at += 4;
        else if (flags & kTwoByTwo) at += 8;
    }
}

}  // namespace

std::string SubsetTrueType(const std::string& font, const std::vector<std::uint16_t>& glyphs)
{
    const Reader r{font};
    const std::uint32_t version = r.U32(0);
    if (version != 0x00010000 && version != 0x74727565) return {};
    std::map<std::string, std::string_view> tables;
    for (size_t i = 0, n = r.U16(4); i < n; ++i) {
        const size_t rec = 12 + 16 * i;
        if (rec + 16 > font.size()) return {};
        const size_t offset = r.U32(rec + 8), length = r.U32(rec + 12);
        // One table reaching past the end rejects the font, even a table that would not be kept.
        if (offset > font.size() || font.size() - offset < length) return {};
        const std::string tag = font.substr(rec, 4);
        if (std::find(kKeptTables.begin(), kKeptTables.end(), tag) != kKeptTables.end())
            tables[tag] = std::string_view(font).substr(offset, length);
    }
    for (const char* needed : {"head", "maxp", "loca", "glyf", "hhea", "hmtx"})
        if (!tables.count(needed)) return {};
    const Reader head{tables["head"]}, maxp{tables["maxp"]}, loca{tables["loca"]}, glyf{tables["glyf"]},
        hhea{tables["hhea"]};
    const bool longOffsets = head.S16(50) == 1;
    const size_t count = maxp.U16(4);
    // The short format stores half the byte offset: an entry of 50 means byte 100.
    auto offset = [&](size_t g) -> size_t { return longOffsets ? loca.U32(4 * g) : 2 * size_t{loca.U16(2 * g)}; };
    auto outline = [&](size_t g) {
        const size_t from = offset(g), to = offset(g + 1);
        return from <= to && to <= glyf.b.size() ? glyf.b.substr(from, to - from) : std::string_view{};
    };

    // Glyph 0 is drawn for a missing character; composite glyphs need their parts, which may be
    // composite themselves.
    std::vector<bool> keep(count, false);
    std::vector<std::uint16_t> pending(glyphs);
    pending.push_back(0);
    while (!pending.empty()) {
        const std::uint16_t g = pending.back();
        pending.pop_back();
        // Skipping glyphs already kept also ends the loop when composites refer to each other in a
        // circle; numbers past the glyph count are dropped.
        if (g >= count || keep[g]) continue;
        keep[g] = true;
        AddComponents(Reader{outline(g)}, pending);
    }

    std::string newGlyf, newLoca;
    auto putOffset = [&] {
        if (longOffsets) Put32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
        else Put16(newLoca, static_cast<std::uint32_t>(newGlyf.size() / 2));
    };
    for (size_t g = 0; g < count; ++g) {
        // An offset is written for dropped glyphs too, equal to the next one, which marks an empty
        // outline. The padding after each outline keeps offsets even, as the short format needs:
        // 10 bytes become 12, stored as 6.
        putOffset();
        if (!keep[g]) continue;
        newGlyf += outline(g);
        while (newGlyf.size() % 4) newGlyf += '\0';
    }
    putOffset();

    // The metrics of the glyphs left empty say nothing: zeros, which compress to almost nothing.
    std::string newHmtx(tables["hmtx"]);
    const size_t metrics = hhea.U16(34);
    for (size_t g = 0; g < count; ++g) {
        if (keep[g]) continue;
        // The first glyphs have four-byte entries, the others two-byte ones: with 3 long entries,
        // glyph 5 lies at 12 + 4 = 16.
        const size_t at = g < metrics ? 4 * g : 4 * metrics + 2 * (g - metrics);
        const size_t width = g < metrics ? 4 : 2;
        if (at + width <= newHmtx.size()) std::fill_n(newHmtx.begin() + static_cast<std::ptrdiff_t>(at), width, '\0');
    }

    std::map<std::string, std::string> out;
    for (const auto& [tag, bytes] : tables) out[tag] = std::string(bytes);
    out["glyf"] = std::move(newGlyf);
    out["loca"] = std::move(newLoca);
    out["hmtx"] = std::move(newHmtx);
    // Version 3 of the names table: the same metrics, no glyph names.
    if (out.count("post") && out["post"].size() >= 32) {
        out["post"].resize(32);
        Set32(out["post"], 0, 0x00030000);
    }
    if (out["head"].size() < 12) return {};
    // The adjustment has to be zero while the checksums of the head table and of the whole file
    // are taken.
    Set32(out["head"], 8, 0);

    // The table directory, tables in the order of their tags, each on a four-byte boundary.
    const auto n = static_cast<std::uint32_t>(out.size());
    // These are the directory's binary search fields: 12 tables give power 8 and log2 3, written
    // as 128, 3 and 192 - 128 = 64.
    std::uint32_t power = 1, log2 = 0;
    while (power * 2 <= n) power *= 2, ++log2;
    std::string file;
    Put32(file, 0x00010000);
    Put16(file, n);
    Put16(file, power * 16);
    Put16(file, log2);
    Put16(file, n * 16 - power * 16);
    size_t at = 12 + 16 * size_t{n};
    for (const auto& [tag, bytes] : out) {
        file += tag;
        Put32(file, CheckSum(bytes));
        Put32(file, static_cast<std::uint32_t>(at));
        Put32(file, static_cast<std::uint32_t>(bytes.size()));
        // Must round up just as the padding in the loop below does, or the later offsets miss
        // their tables; the recorded length stays unpadded.
        at += (bytes.size() + 3) / 4 * 4;
    }
    size_t headAt = 0;
    for (const auto& [tag, bytes] : out) {
        if (tag == "head") headAt = file.size();
        file += bytes;
        while (file.size() % 4) file += '\0';
    }
    // The whole file sums to a fixed number, through the head table's adjustment.
    Set32(file, headAt + 8, 0xB1B0AFBAu - CheckSum(file));
    return file;
}

}  // namespace gfx
