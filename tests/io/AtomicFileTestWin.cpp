// The invariants of every file the program writes, on Windows: a failed write leaves the old file
// as it was and nothing beside it; a replaced file keeps its attributes; a read-only file, a
// folder and a device are refused; names are Unicode whatever the code page.
#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "io/AtomicFile.h"
#include "io/WideText.h"

using dunmalet::AtomicFileWriter;
using dunmalet::Utf8FromWide;
using dunmalet::WriteFileAtomically;

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are on disk, so a "\n" written as "\r\n" shows up as a
// difference. A file that cannot be opened reads as empty.
std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names stay wide, since narrowing them through the code page could fail on Cyrillic letters.
std::set<std::wstring> Entries(const fs::path& dir)
{
    std::set<std::wstring> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().wstring());
    return names;
}

class AtomicFileWin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps simultaneous runs apart, and the folder is cleared first in case an
        // earlier run with the same id left one.
        dir = fs::temp_directory_path() / (L"атомарная запись " + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = dir / L"проект №1.dml";
        std::ofstream(target, std::ios::binary) << "previous contents";
    }
    void TearDown() override
    {
        // One test leaves the target read-only, which can keep Windows from deleting it, so the
        // attributes are reset before the folder goes.
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(dir);
    }
    // Converts from the wide form because path.string() would go through the code page.
    std::string Utf8(const fs::path& p) const { return Utf8FromWide(p.wstring()); }
    // Comparing the whole listing finds a leftover temporary whatever its name.
    void ExpectOldFileAlone()
    {
        EXPECT_EQ(Read(target), "previous contents");
        EXPECT_EQ(Entries(dir), std::set<std::wstring>{target.filename().wstring()});
    }

    fs::path dir, target;
};

}  // namespace

TEST_F(AtomicFileWin, ReplacesAndCreatesUnderUnicodeNamesKeepingTheAttributes)
{
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(WriteFileAtomically(Utf8(target), "new\ncontents"));
    EXPECT_EQ(Read(target), "new\ncontents");
    // A newly created file is not hidden by itself, so the flag here must have been carried over
    // from the old one.
    EXPECT_TRUE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    const fs::path fresh = dir / L"чертёж.dxf";
    ASSERT_TRUE(WriteFileAtomically(Utf8(fresh), "drawing"));
    EXPECT_EQ(Read(fresh), "drawing");
    EXPECT_EQ(Entries(dir), (std::set<std::wstring>{target.filename().wstring(), fresh.filename().wstring()}));
}

TEST_F(AtomicFileWin, RefusesWhatMayNotBeReplacedAndLeavesNothingBeside)
{
    struct Case {
        const char* what;
        std::string path;
        int error;  // 0: any reason
    };
    // Set before the loop, so the target is read-only while all four cases run.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
    const Case cases[] = {
        {"read-only", Utf8(target), EACCES},
        {"folder", Utf8(dir), EISDIR},
        {"missing folder", Utf8(dir / L"нет" / L"x.dml"), ENOENT},
        {"device", "NUL", 0},
    };
    for (const Case& c : cases) {
        int error = 0;
        EXPECT_FALSE(WriteFileAtomically(c.path, "new contents", &error)) << c.what;
        if (c.error != 0) {
            EXPECT_EQ(error, c.error) << c.what;
        }
    }
    // One check serves all the cases. It would also notice the missing folder having been created,
    // as that would be a second entry.
    ExpectOldFileAlone();
}

TEST_F(AtomicFileWin, AnUncommittedWriteLeavesTheOldFileAndNoTemporary)
{
    {
        AtomicFileWriter file(Utf8(target));
        ASSERT_TRUE(file.Ok());
        ASSERT_TRUE(file.Write(std::string(1 << 20, 'x')));
        // Counted while the writer is still alive: the old file and the temporary. The end of the
        // block destroys the writer uncommitted, and the temporary must go with it.
        EXPECT_EQ(Entries(dir).size(), 2u) << "the temporary sits beside the target";
    }
    ExpectOldFileAlone();
}
