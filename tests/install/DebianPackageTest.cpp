// The Debian package cpack makes of this build tree: what it holds and that what it installs runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace {

// Blank lines are dropped, so a caller may look at line[0] of whatever comes back.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The package is built, unpacked and compared in one scratch folder. Its path and the package's
// are static because SetUpTestSuite runs before there is a test object.
class DebianPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/dunmalet-deb-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        const CommandResult made = RunCommand("'" DUNMALET_CPACK "' -G DEB --config '" DUNMALET_BUILD_DIR
                                              "/CPackConfig.cmake' -B '" + dir_ + "/out' 2>&1");
        ASSERT_EQ(made.status, 0) << made.out;
        // The pattern stands outside the quotes, or the shell would not expand it. The newline ls
        // ends with must go, since deb_ is later put between quotes inside other commands.
        deb_ = RunCommand("ls '" + dir_ + "'/out/dunmalet_*.deb").out;
        while (!deb_.empty() && deb_.back() == '\n') deb_.pop_back();
        ASSERT_EQ(RunCommand("dpkg -x '" + deb_ + "' '" + dir_ + "/root' 2>&1").status, 0);
        // A second, direct install of the same build tree serves as the reference for the
        // package's file list. DESTDIR goes in front of the /usr prefix, so the system's own /usr
        // is not touched.
        const CommandResult installed = RunCommand("DESTDIR='" + dir_ + "/installed' '" DUNMALET_CMAKE "' --install '"
                                                   DUNMALET_BUILD_DIR "' --prefix /usr 2>&1");
        ASSERT_EQ(installed.status, 0) << installed.out;
    }
    static void TearDownTestSuite() { RunCommand("rm -rf '" + dir_ + "'"); }

    static std::string dir_, deb_;
};
std::string DebianPackage::dir_, DebianPackage::deb_;

}  // namespace

// The files of an install into /usr, with the copyright and the changelog, all root's, and the
// packages they need. (One test: each makes the package anew.)
TEST_F(DebianPackage, HoldsTheInstalledFilesWithTheirDocumentsAndNamesWhatTheyNeed)
{
    const std::vector<std::string> listed = Lines(RunCommand("dpkg-deb -c '" + deb_ + "'").out);
    std::vector<std::string> files;
    // A listing line starts with the mode, 'd' for a folder, and ends with the path. Cutting two
    // characters past the match turns "./usr/bin/dunmalet" into "usr/bin/dunmalet", the form find
    // prints below.
    for (const std::string& line : listed) {
        EXPECT_NE(line.find(" root/root "), std::string::npos) << line;
        if (line[0] != 'd') files.push_back(line.substr(line.find("./usr/") + 2));
    }
    std::sort(files.begin(), files.end());
    // LC_ALL=C makes sort order by bytes, as std::sort does for strings; another locale could
    // order the same names differently and fail the comparison.
    std::vector<std::string> installed =
        Lines(RunCommand("cd '" + dir_ + "/installed' && find usr ! -type d | LC_ALL=C sort").out);
    EXPECT_EQ(files, installed);
    for (const char* doc : {"usr/share/doc/dunmalet/copyright", "usr/share/doc/dunmalet/changelog.gz",
                            "usr/share/man/man1/dunmalet.1.gz", "usr/share/man/ru/man1/dunmalet.1.gz"})
        EXPECT_NE(std::find(files.begin(), files.end(), doc), files.end()) << doc;

    // The programs are stripped of their symbols and debugging sections.
    for (const char* program : {"usr/bin/dunmalet", "usr/bin/dunmalet-cli", "usr/libexec/dunmalet/dunmalet-cli-draw"}) {
        const std::string sections = RunCommand("readelf -S -W '" + dir_ + "/root/" + program + "'").out;
        // Without this check an empty output, say from a missing program, would pass the two
        // searches for absent sections.
        EXPECT_NE(sections.find(".text"), std::string::npos) << program;
        EXPECT_EQ(sections.find(".symtab"), std::string::npos) << program;
        EXPECT_EQ(sections.find(".debug_info"), std::string::npos) << program;
    }

    // Asked for two fields, dpkg-deb prints each with its name; asked for one, as below, it prints
    // the bare value.
    EXPECT_EQ(RunCommand("dpkg-deb -f '" + deb_ + "' Package Version").out, "Package: dunmalet\nVersion: 1.3\n");
    const std::string depends = RunCommand("dpkg-deb -f '" + deb_ + "' Depends").out;
    // A substring is enough, so version constraints do not matter, and a longer name such as
    // libqt6widgets6t64 matches too.
    for (const char* package : {"libc6", "libqt6widgets6", "libqt6printsupport6", "zlib1g", "fonts-liberation",
                                "qt6-translations-l10n", "qt6-qpa-plugins", "libqt6svg6"})
        EXPECT_NE(depends.find(package), std::string::npos) << depends;
}

// Unpacked into a scratch root, the tool runs from there and finds its drawing helper beside it.
TEST_F(DebianPackage, TheUnpackedToolRunsItsCommands)
{
    const std::string cli = "'" + dir_ + "/root/usr/bin/dunmalet-cli' ";
    const std::string example = " '" DUNMALET_SOURCE_DIR "/examples/example.dml'";
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(RunCommand(cli + "--version").out.rfind("Дунмалет 1.3\n", 0), 0u);
    const CommandResult calc = RunCommand(cli + "calc" + example);
    EXPECT_EQ(calc.status, 0);
    EXPECT_NE(calc.out.find("Количество сечений 8"), std::string::npos) << calc.out;
    // The offscreen platform lets Qt draw without a display. As stderr is merged into the output,
    // a message printed ahead of the PDF would fail the prefix check below.
    const CommandResult pdf = RunCommand("QT_QPA_PLATFORM=offscreen " + cli + "drawing" + example + " -o - 2>&1");
    EXPECT_EQ(pdf.status, 0) << pdf.out.substr(0, 400);
    EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
}
