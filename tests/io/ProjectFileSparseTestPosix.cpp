// A header claiming millions of sections over a sparse file of gigabytes: the records are checked
// as they are read, so the open costs what the valid records do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/AddressSpaceLimit.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;

namespace fs = std::filesystem;

// Three tails follow the same false count, and each file is opened under a memory cap, so storage
// reserved for the whole claim would fail the run.
TEST(ProjectFileSparse, AFileClaimingMillionsOfSectionsIsRefusedWithinLittleMemory)
{
    std::ifstream in(DUNMALET_SOURCE_DIR "/examples/with-errors.dml", std::ios::binary);
    const std::string example((std::istreambuf_iterator<char>(in)), {});
    std::int32_t count = 0;
    std::memcpy(&count, example.data() + 10, 4);
    // The header grows with the order number in it, so its length is the total less the records;
    // this needs an example that ends at its last record.
    const size_t header = example.size() - static_cast<size_t>(count) * dunmalet::kSectionRecordSize;
    const std::int32_t claimed = 25'000'000;
    // Widened before multiplying: 25,000,000 records of 92 bytes make 2.3 billion, past a signed
    // 32-bit integer. The size fits the claim exactly, so a size check alone cannot refuse the
    // first two cases.
    const std::uint64_t claimedSize = header + std::uint64_t{dunmalet::kSectionRecordSize} * claimed;

    const fs::path dir = fs::temp_directory_path() / ("dml-sparse-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "sparse.dml").string();
    struct Case {
        const char* what;
        bool records;          // the example's records written before the hole
        std::uint64_t size;    // of the file
    } const cases[] = {
        {"a hole where every record should be", false, claimedSize},
        {"the example's records, then a hole", true, claimedSize},
        {"the example's records, then the end", true, example.size()},
    };
    for (const Case& c : cases) {
        std::string bytes = c.records ? example : example.substr(0, header);
        std::memcpy(bytes.data() + 10, &claimed, 4);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        // The temporary stream above is flushed and closed by the end of its statement, so this
        // size is final. The added part reads as zeros, and a zeroed record is invalid with its 0
        // pile rows.
        ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.size)), 0) << c.what;
        const LimitedRun run = RunWithinMemory(128u << 20, [&] {
            Project p;
            return OpenProjectFromPath(p, path) == OpenOutcome::WrongFormat && p.Sections().empty();
        });
        EXPECT_EQ(run, LimitedRun::Passed) << c.what << (run == LimitedRun::OutOfMemory ? ": out of memory" : "");
    }
    fs::remove_all(dir);
}
