// The invariants of every file the program writes: a failed or interrupted write leaves the old
// file as it was and nothing beside it; a replaced file keeps what it had; what may not be
// replaced is refused.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "io/AtomicFile.h"

using dunmalet::AtomicFileWriter;
using dunmalet::WriteFileAtomically;

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::set<std::string> Entries(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Each case runs with the unnamed temporary file and with the named one of file systems without it.
class AtomicFileTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        AtomicFileWriter::UseNamedTemporaryOnly(GetParam());
        dir = fs::temp_directory_path() / ("atomic-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = dir / "old.dml";
        Put(target, "previous contents");
    }
    void TearDown() override
    {
        AtomicFileWriter::UseNamedTemporaryOnly(false);
        fs::remove_all(dir);
    }
    void ExpectOldFileAlone()
    {
        EXPECT_EQ(Read(target), "previous contents");
        EXPECT_EQ(Entries(dir), std::set<std::string>{"old.dml"});
    }

    fs::path dir, target;
};

INSTANTIATE_TEST_SUITE_P(Temporary, AtomicFileTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

// Runs `body` in a child process and returns its exit status as waitpid gives it.
template <class F>
int InChild(F body)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST_P(AtomicFileTest, AFullDiskLeavesTheOldFileAndNoTemporary)
{
    // A file size limit makes the disk "full" after 4 KB for this process only; whether or not the
    // program ignores SIGXFSZ itself, the write fails with its reason instead of ending the process.
    for (const bool ignored : {true, false}) {
        const int status = InChild([&] {
            if (ignored) signal(SIGXFSZ, SIG_IGN);
            rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            int error = 0;
            if (WriteFileAtomically(target.string(), std::string(100000, 'x'), &error)) return 0;
            return error == EFBIG ? 3 : 4;
        });
        ASSERT_TRUE(WIFEXITED(status)) << ignored;
        EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed write is reported with its reason";
        ExpectOldFileAlone();
    }
}

TEST_P(AtomicFileTest, AnInterruptedWriteLeavesTheOldFileAndNoTemporary)
{
    // Every signal whose default ends the process, the faults and the real-time ones among them.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM, SIGSEGV, SIGRTMIN + 1, SIGKILL}) {
        // Without unnamed temporary files nothing can remove a name after SIGKILL.
        if (GetParam() && sig == SIGKILL) continue;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            AtomicFileWriter file(target.string());
            const bool ok = file.Write(std::string(1 << 20, 'x'));
            (void)!write(ready[1], ok ? "1" : "0", 1);
            for (;;) pause();
        }
        char answer = 0;
        ASSERT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, '1');
        kill(pid, sig);
        int status = 0;
        waitpid(pid, &status, 0);
        close(ready[0]);
        close(ready[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "the signal still ends the process";
        SCOPED_TRACE(strsignal(sig));
        ExpectOldFileAlone();
    }
}

TEST_P(AtomicFileTest, AReplacedFileKeepsModeOwnerGroupAclAndAttributes)
{
    ASSERT_EQ(setxattr(target.c_str(), "user.note", "kept", 4, 0), 0);
    // An access ACL granting user 1234 read access: USER_OBJ rw, USER 1234 r, GROUP_OBJ r, MASK r, OTHER -.
    const std::uint32_t acl[] = {2, 0x00060001u, 0xFFFFFFFFu, 0x00040002u, 1234, 0x00040004u, 0xFFFFFFFFu,
                                 0x00040010u, 0xFFFFFFFFu, 0x00000020u, 0xFFFFFFFFu};
    const bool hasAcl = setxattr(target.c_str(), "system.posix_acl_access", acl, sizeof acl, 0) == 0;
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(target.c_str(), 1234, 2345), 0);
    }
    ASSERT_EQ(chmod(target.c_str(), hasAcl ? 02640 : 02604), 0);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    std::vector<char> aclBefore(256);
    const ssize_t aclSize = getxattr(target.c_str(), "system.posix_acl_access", aclBefore.data(), aclBefore.size());

    ASSERT_TRUE(WriteFileAtomically(target.string(), "new contents"));
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (root) {
        EXPECT_EQ(after.st_uid, 1234u);
        EXPECT_EQ(after.st_gid, 2345u);
    }
    char note[8] = {};
    EXPECT_EQ(getxattr(target.c_str(), "user.note", note, sizeof note), 4);
    EXPECT_STREQ(note, "kept");
    if (hasAcl) {
        std::vector<char> aclAfter(256);
        ASSERT_EQ(getxattr(target.c_str(), "system.posix_acl_access", aclAfter.data(), aclAfter.size()), aclSize);
        EXPECT_EQ(std::memcmp(aclAfter.data(), aclBefore.data(), static_cast<size_t>(aclSize)), 0);
    }
    EXPECT_EQ(Read(target), "new contents");
    EXPECT_EQ(Entries(dir), std::set<std::string>{"old.dml"});
}

TEST_P(AtomicFileTest, ANewFileGetsTheModeOfAPlainCreation)
{
    const mode_t mask = umask(027);
    ASSERT_TRUE(WriteFileAtomically((dir / "new.dml").string(), "x"));
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat((dir / "new.dml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_P(AtomicFileTest, RefusesAReadOnlyFileAlsoForRootAndASymbolicLinkLoop)
{
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    EXPECT_FALSE(WriteFileAtomically(target.string(), "new contents"));
    ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    EXPECT_FALSE(WriteFileAtomically((dir / "loop-a").string(), "new contents"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop-a"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop-b"));
    fs::remove(dir / "loop-a");
    fs::remove(dir / "loop-b");
    ExpectOldFileAlone();
}

TEST_P(AtomicFileTest, NamesUpToTheLimitSaveAndReplace)
{
    for (size_t length : {249u, 250u, 254u, 255u}) {
        const fs::path path = dir / (std::string(length - 4, 'n') + ".dml");
        ASSERT_TRUE(WriteFileAtomically(path.string(), "first")) << length;
        ASSERT_TRUE(WriteFileAtomically(path.string(), "second")) << length;
        EXPECT_EQ(Read(path), "second");
        fs::remove(path);
    }
    ExpectOldFileAlone();
}

TEST_P(AtomicFileTest, AHardLinkIsBrokenAndItsOtherNameKeepsTheOldContents)
{
    fs::create_hard_link(target, dir / "other.dml");
    ASSERT_TRUE(WriteFileAtomically(target.string(), "new contents"));
    EXPECT_EQ(Read(target), "new contents");
    EXPECT_EQ(Read(dir / "other.dml"), "previous contents");
}

}  // namespace
