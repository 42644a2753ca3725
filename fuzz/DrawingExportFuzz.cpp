// libFuzzer target: any accepted project (settings, drawing scale, bedding, section numbers and
// cage marks varied) must export a well-formed drawing: CR LF lines in code/value pairs, every
// group code an integer, no control character in a value, and the closing EOF. The file written
// to an output as it is made must be the same, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "dxf/ExportDrawing.h"
#include "fuzz/FuzzInput.h"
#include "io/ByteOutput.h"

using dunmalet::BuildDrawing;
using dunmalet::Project;

namespace {

bool IsGroupCode(std::string_view line)
{
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) return false;
    for (; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

// Names the first fault on stderr, so that a finding is read off at once.
bool Fault(const char* what, std::string_view line)
{
    std::fprintf(stderr, "malformed drawing: %s: [%.*s]\n", what, static_cast<int>(line.size()), line.data());
    return false;
}

bool WellFormed(std::string_view dxf)
{
    if (dxf.size() < 10 || dxf.substr(dxf.size() - 10) != "  0\r\nEOF\r\n") return Fault("no EOF", {});
    size_t pos = 0;
    bool code = true;
    while (pos < dxf.size()) {
        const size_t end = dxf.find("\r\n", pos);
        if (end == std::string_view::npos) return Fault("unterminated line", dxf.substr(pos));
        const std::string_view line = dxf.substr(pos, end - pos);
        for (unsigned char c : line)
            if (c < 0x20) return Fault("control character", line);
        if (code && !IsGroupCode(line)) return Fault("group code", line);
        code = !code;
        pos = end + 2;
    }
    return code;
}

struct Collected : dunmalet::ByteOutput {
    std::string bytes;
    bool Write(std::string_view piece) override
    {
        bytes += piece;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzzinput::Bytes b(data, size);
    Project p;
    // Up to 30 sections: more than two cage sheets of 13 and several cross-section sheets.
    if (!fuzzinput::FillDoneProject(b, p, 30)) return 0;
    const std::string whole = BuildDrawing(p);
    if (!WellFormed(whole)) __builtin_trap();
    Collected out;
    if (!dunmalet::WriteDrawing(p, out)) __builtin_trap();
    if (out.bytes != whole) {
        std::fprintf(stderr, "the drawing written to an output differs\n");
        __builtin_trap();
    }
    return 0;
}
