/*
 * Converts a project to and from its binary file. Saving builds all the bytes in memory and hands
 * them to an atomic write. Opening comes either from a path, read in pieces, or from bytes already
 * in memory; both ways share the header and record checks and collect a ProjectFileContent apart
 * from the project. Apply alone then changes the project's settings and sections, and puts the
 * earlier state back when the calculation is stopped. The write order in SerializeProject and the
 * read order in ReadSettings and ReadRecord must stay the same.
 */
#include "io/ProjectFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "calc/CalculateSections.h"
#include "io/AtomicFile.h"
#include "io/RegularFile.h"
#include "model/Cp1251.h"
#include "model/InputRanges.h"
#include "model/Project.h"
#include "model/SectionFields.h"

namespace dunmalet {

namespace {

// 10 bytes of magic, two 4-byte integers, the text's closing zero, then 4 integers and 11 reals of
// settings: 10 + 8 + 1 + 16 + 88 = 123. A setting added to the file changes this sum.
constexpr size_t kHeaderFixed = 123;  // header length without the order number text
constexpr char kMagic[] = "dml1.0b";  // with its zero byte, the 8 bytes that are compared
constexpr size_t kMagicField = 10;

void PutInt(std::string& out, int v)
{
    // Shifting the unsigned value fixes the byte order whatever the machine's own: 260 is written
    // as 04 01 00 00.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void PutReal(std::string& out, double v)
{
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Reads little-endian values from a buffer whose bounds the caller has checked.
class Reader {
public:
    explicit Reader(const std::uint8_t* p) : p_(p) {}
    int Int()
    {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        return static_cast<int>(u);
    }
    double Real()
    {
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        return std::bit_cast<double>(u);
    }

private:
    const std::uint8_t* p_;
};

constexpr size_t kLeadingFields = 18;  // magic, section count, text length

}  // namespace

std::optional<std::uint64_t> DeclaredFileSize(const std::uint8_t* data, size_t size)
{
    // The two integers below end at byte 18, and Reader checks no bounds itself.
    if (size < kLeadingFields) return std::nullopt;
    Reader head(data + 10);
    const int count = head.Int();
    const int textLength = head.Int();
    if (count < 0 || textLength < 0 || textLength > inputranges::kOrderNumberLength) return std::nullopt;
    // The sum is taken in 64 bits, so the largest count cannot overflow it. A text of 5 bytes and
    // 3 sections give 123 + 5 + 276 = 404.
    return kHeaderFixed + static_cast<std::uint64_t>(textLength) +
           static_cast<std::uint64_t>(count) * kSectionRecordSize;
}

std::string SerializeProject(const Project& project)
{
    const ProjectSettings& s = project.settings;
    // Converted before anything is written, because the length stored in the header counts
    // Windows-1251 bytes, not UTF-8 ones.
    const std::string order = cp1251::FromUtf8(s.orderNumber);
    std::string out;
    out.reserve(kHeaderFixed + order.size() + project.Sections().size() * kSectionRecordSize);
    // The readers look for the section count at byte 10, so the magic has to be exactly 10 bytes
    // long here.
    out.append(project.fileMagic.data(), project.fileMagic.size());
    PutInt(out, static_cast<int>(project.Sections().size()));
    PutInt(out, static_cast<int>(order.size()));
    out += order;
    // The closing zero is not part of the stored length; ReadSettings steps over it.
    out += '\0';
    PutInt(out, s.concreteClass);
    PutReal(out, s.gammaB);
    PutReal(out, s.pileSide);
    PutReal(out, s.bottomAxisDistance);
    PutReal(out, s.topAxisDistance);
    PutReal(out, s.beddingOverhang);
    PutReal(out, s.beddingThickness);
    PutReal(out, s.bottomTransverseMinSpacing);
    PutReal(out, s.bottomTransverseMaxSpacing);
    PutReal(out, s.topTransverseSpacing);
    PutReal(out, s.verticalMinSpacing);
    PutReal(out, s.verticalMaxSpacing);
    // The three integer settings follow the reals.
    PutInt(out, s.minBarIndex);
    PutInt(out, s.beddingMaterial);
    PutInt(out, s.drawingScale);
    for (const auto& sp : project.Sections()) {
        const Section& c = *sp;
        // ReadRecord walks the same field list, so its order and kinds define the record layout.
        // Whatever is not Real takes 4 bytes, choices included.
        for (const sectionfields::Field* f : sectionfields::InputFieldsInRecordOrder()) {
            if (f->kind == sectionfields::Kind::Real)
                PutReal(out, sectionfields::RealValue(*f, c));
            else
                PutInt(out, sectionfields::IntValue(*f, c));
        }
    }
    return out;
}

namespace {

// The settings of a header whose text length has been checked, `header` at the file's start;
// nothing when one lies outside what the settings dialog accepts.
std::optional<ProjectSettings> ReadSettings(const std::uint8_t* header, int textLength)
{
    ProjectSettings s;
    const auto* text = reinterpret_cast<const char*>(header + 18);
    // The text ends at an earlier zero byte if there is one, but the settings' position still
    // follows from the full stored length.
    const size_t len = strnlen(text, static_cast<size_t>(textLength));
    s.orderNumber = cp1251::ToUtf8(std::string_view(text, len));

    // 18 leading bytes, the text and its zero: with a text of 5 bytes the settings start at byte
    // 24.
    Reader r(header + 19 + static_cast<size_t>(textLength));
    s.concreteClass = r.Int();
    s.gammaB = r.Real();
    s.pileSide = r.Real();
    s.bottomAxisDistance = r.Real();
    s.topAxisDistance = r.Real();
    s.beddingOverhang = r.Real();
    s.beddingThickness = r.Real();
    s.bottomTransverseMinSpacing = r.Real();
    s.bottomTransverseMaxSpacing = r.Real();
    s.topTransverseSpacing = r.Real();
    s.verticalMinSpacing = r.Real();
    s.verticalMaxSpacing = r.Real();
    s.minBarIndex = r.Int();
    s.beddingMaterial = r.Int();
    s.drawingScale = r.Int();
    if (!inputranges::SettingsValid(s)) return std::nullopt;
    return s;
}

// One section record; nothing when an input lies outside what a file may hold.
std::unique_ptr<Section> ReadRecord(const std::uint8_t* record)
{
    Reader rec(record);
    // A new section per record; only its inputs are filled here, and the results wait for Apply.
    auto c = std::make_unique<Section>();
    SectionInputs& in = c->Inputs();
    for (const sectionfields::Field* f : sectionfields::InputFieldsInRecordOrder()) {
        if (f->kind == sectionfields::Kind::Real)
            in.*f->realMember = rec.Real();
        else
            in.*f->intMember = rec.Int();
    }
    if (!inputranges::StoredSectionValid(*c)) return nullptr;
    return c;
}

// The records read and checked in pieces of this many: memory and time follow what is valid,
// whatever count the header claims and whatever the file holds after the first bad record.
constexpr int kRecordsAPiece = 4096;

OpenOutcome Apply(Project& project, ProjectFileContent content, Progress* progress)
{
    // Taken before the settings change, since a stopped calculation has to bring back the state
    // from before them.
    const CalculationState before = CalculationState::Of(project);
    project.settings = std::move(content.settings);
    // Must follow the new settings and precede the sections' calculation, which is given this
    // project.
    project.ComputeMaterialValues();
    if (!CalculateSections(project, content.sections, progress)) {
        before.RestoreInto(project);
        return OpenOutcome::Cancelled;
    }
    // The old sections stay in the project until the new ones are all calculated, so a stop has no
    // list to bring back.
    project.ReplaceSections(std::move(content.sections));
    return OpenOutcome::Read;
}

}  // namespace

std::optional<ProjectFileContent> ParseProject(const std::uint8_t* data, size_t size)
{
    // The magic is the text up to the first zero byte; bytes 8 and 9 are not examined.
    if (size < 18 || std::memcmp(data, kMagic, sizeof kMagic) != 0) return std::nullopt;
    const std::optional<std::uint64_t> needed = DeclaredFileSize(data, size);
    // Bytes beyond the declared size are accepted and ignored. From here on, each read below lies
    // within the data.
    if (!needed || *needed > size) return std::nullopt;
    Reader head(data + 10);
    const int count = head.Int();
    const int textLength = head.Int();
    const std::uint64_t headerSize = kHeaderFixed + static_cast<std::uint64_t>(textLength);

    ProjectFileContent content;
    std::optional<ProjectSettings> settings = ReadSettings(data, textLength);
    if (!settings) return std::nullopt;
    content.settings = std::move(*settings);
    // The records are all in memory already: the count is bounded by the data.
    content.sections.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // With a text of 5 bytes the header is 128 long, so record 2 starts at 128 + 2 * 92 = 312.
        auto c = ReadRecord(data + headerSize + static_cast<std::uint64_t>(k) * kSectionRecordSize);
        if (!c) return std::nullopt;
        content.sections.push_back(std::move(c));
    }
    return content;
}

SaveOutcome SaveProjectToPath(Project& project, const std::string& path)
{
    if (project.Sections().empty()) return SaveOutcome::NothingToSave;
    project.Recount();
    if (!WriteFileAtomically(path, SerializeProject(project))) return SaveOutcome::CannotCreate;
    // Set only after the write succeeded; a failed save keeps the earlier name.
    project.fileName = FileNamePart(path);
    return SaveOutcome::Written;
}

OpenOutcome OpenProjectFromPath(Project& project, const std::string& path, Progress* progress)
{
    RegularFile file(path);
    if (!file.IsOpen()) return OpenOutcome::CannotOpen;

    // The magic, the count and the text length come first; no more is read than they say the
    // file holds, and bytes after that are ignored.
    std::vector<std::uint8_t> bytes;
    // ReadUpTo also returns true when the file ends early, so each read here is followed by a
    // check of the size reached.
    if (!file.ReadUpTo(bytes, kLeadingFields)) return OpenOutcome::CannotOpen;
    if (bytes.size() < kMagicField || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return OpenOutcome::WrongFormat;
    if (!DeclaredFileSize(bytes.data(), bytes.size())) return OpenOutcome::WrongFormat;
    Reader head(bytes.data() + 10);
    const int count = head.Int();
    const int textLength = head.Int();
    const size_t headerSize = kHeaderFixed + static_cast<size_t>(textLength);
    // The wanted size is a total: the 18 bytes already held stay in place and only the rest of the
    // header is read.
    if (!file.ReadUpTo(bytes, headerSize)) return OpenOutcome::CannotOpen;
    if (bytes.size() < headerSize) return OpenOutcome::WrongFormat;
    ProjectFileContent content;
    std::optional<ProjectSettings> settings = ReadSettings(bytes.data(), textLength);
    if (!settings) return OpenOutcome::WrongFormat;
    content.settings = std::move(*settings);

    for (int k = 0; k < count;) {
        // A count of 10000 is read as pieces of 4096, 4096 and 1808 records.
        const int n = std::min(count - k, kRecordsAPiece);
        const size_t pieceSize = static_cast<size_t>(n) * kSectionRecordSize;
        // ReadUpTo counts what the buffer already holds, so without this the piece would come up
        // short and begin with old bytes.
        bytes.clear();
        if (!file.ReadUpTo(bytes, pieceSize)) return OpenOutcome::CannotOpen;
        if (bytes.size() < pieceSize) return OpenOutcome::WrongFormat;
        // k advances here together with i; the outer loop has no step of its own.
        for (int i = 0; i < n; ++i, ++k) {
            auto c = ReadRecord(bytes.data() + static_cast<size_t>(i) * kSectionRecordSize);
            if (!c) return OpenOutcome::WrongFormat;
            content.sections.push_back(std::move(c));
        }
    }
    // The first change to the project: every record has been read and checked by now.
    const OpenOutcome outcome = Apply(project, std::move(content), progress);
    if (outcome == OpenOutcome::Read) project.fileName = FileNamePart(path);
    return outcome;
}

bool LoadProjectFromBytes(Project& project, const std::uint8_t* data, size_t size)
{
    // The explicit nullptr selects the overload with a progress; without it this function would
    // call itself.
    return LoadProjectFromBytes(project, data, size, nullptr) == OpenOutcome::Read;
}

OpenOutcome LoadProjectFromBytes(Project& project, const std::uint8_t* data, size_t size, Progress* progress)
{
    std::optional<ProjectFileContent> content = ParseProject(data, size);
    if (!content) return OpenOutcome::WrongFormat;
    return Apply(project, std::move(*content), progress);
}

}  // namespace dunmalet
