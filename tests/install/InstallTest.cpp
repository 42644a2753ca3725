/*
 * Installs the build tree once into a scratch root and checks the result from outside, as a
 * desktop, a shell user and man would see it. SetUpTestSuite must succeed first, since every test
 * reads the tree through the shared root_. One test compares the whole file list and the icon
 * sizes; the others run the installed tool, the metainfo validator and man on the installed files
 * and judge them by exit status and output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

// One install of the build tree under DESTDIR, prefix /usr, shared by the tests.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/dunmalet-install-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // DESTDIR is put in front of the prefix, so the files land in root_/usr while the install
        // still believes it goes to /usr.
        const CommandResult r = RunCommand("DESTDIR='" + root_ + "' '" DUNMALET_CMAKE "' --install '" DUNMALET_BUILD_DIR
                                           "' --prefix /usr 2>&1");
        ASSERT_EQ(r.status, 0) << r.out;
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Gives the path unquoted; a caller that puts it into a shell command adds the quotes itself.
    static std::string Usr(const std::string& rel) { return root_ + "/usr/" + rel; }

    static std::string root_;
};
std::string Installed::root_;

}  // namespace

// The lists must be equal, so a file that is newly installed fails the test just as a missing one
// does, until it is added to the expected names.
TEST_F(Installed, FilesAreWhereALinuxDesktopLooksForThem)
{
    std::vector<std::string> files;
    // The iterator's order is unspecified, which is why both lists are sorted before they are
    // compared.
    for (const auto& e : fs::recursive_directory_iterator(root_ + "/usr"))
        if (!e.is_directory()) files.push_back(fs::relative(e.path(), root_ + "/usr").string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected = {
        "bin/dunmalet",
        "bin/dunmalet-cli",
        "libexec/dunmalet/dunmalet-cli-draw",
        "share/bash-completion/completions/dunmalet",
        "share/bash-completion/completions/dunmalet-cli",
        "share/applications/dunmalet.desktop",
        "share/doc/dunmalet/changelog.gz",
        "share/doc/dunmalet/copyright",
        "share/dunmalet/help/О программе.htm",
        "share/man/man1/dunmalet-cli.1.gz",
        "share/man/man1/dunmalet.1.gz",
        "share/man/ru/man1/dunmalet-cli.1.gz",
        "share/man/ru/man1/dunmalet.1.gz",
        "share/metainfo/ru.dunmalet.Dunmalet.metainfo.xml",
        "share/mime/packages/dunmalet.xml",
    };
    // Eight sizes with two icons each add 16 names to the 15 above; with the two scalable ones
    // that makes 33.
    for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256"}) {
        const std::string dir = std::string("share/icons/hicolor/") + size + "x" + size;
        expected.push_back(dir + "/apps/dunmalet.png");
        expected.push_back(dir + "/mimetypes/application-x-dunmalet-project.png");
    }
    expected.push_back("share/icons/hicolor/scalable/apps/dunmalet.svg");
    expected.push_back("share/icons/hicolor/scalable/mimetypes/application-x-dunmalet-project.svg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);

    // Each bitmap is a PNG of its size: its header holds the width and the height big-endian.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        std::ifstream in(Usr("share/icons/hicolor/" + n + "x" + n + "/apps/dunmalet.png"), std::ios::binary);
        // Zeroed, so that a missing or short file fails the checks below instead of leaving them
        // to read uninitialised bytes.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG") << size;
        // The width takes bytes 16 to 19 and the height 20 to 23. The low two of each are enough
        // for these sizes: 256 is stored as 1 and 0, and 1 * 256 + 0 gives it back.
        EXPECT_EQ(head[18] * 256 + head[19], size);
        EXPECT_EQ(head[22] * 256 + head[23], size);
    }
}

// The installed tool runs from its place and finds its drawing helper in libexec/dunmalet.
TEST_F(Installed, TheInstalledToolRunsItsCommands)
{
    const std::string cli = "'" + Usr("bin/dunmalet-cli") + "' ";
    EXPECT_EQ(RunCommand(cli + "--version").out.rfind("Дунмалет 1.3\n", 0), 0u);
    // Unlike the other commands here, stderr is not merged in, so messages there cannot get in
    // front of the PDF header.
    const CommandResult pdf = RunCommand(cli + "print-table '" DUNMALET_SOURCE_DIR "/examples/example.dml' -o -");
    EXPECT_EQ(pdf.status, 0);
    EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
}

TEST_F(Installed, MetainfoIsValid)
{
    // With --no-net the validator does not try the addresses in the file, so the result does not
    // hang on a connection.
    const CommandResult r =
        RunCommand("appstreamcli validate --no-net '" + Usr("share/metainfo/ru.dunmalet.Dunmalet.metainfo.xml") + "' 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
}

// The manual page of the command-line tool names every command its --help lists.
TEST_F(Installed, TheManualPageListsEveryCommand)
{
    const CommandResult help = RunCommand("'" + Usr("bin/dunmalet-cli") + "' --help");
    ASSERT_EQ(help.status, 0);
    const CommandResult man = RunCommand("MANWIDTH=200 man -l '" + Usr("share/man/man1/dunmalet-cli.1.gz") + "' 2>&1");
    ASSERT_EQ(man.status, 0) << man.out;
    const std::string prefix = "  dunmalet-cli ";
    int commands = 0;
    // Each match is a usage line; the word after the prefix, up to the next space, is the command.
    // From "  dunmalet-cli calc ..." it takes "calc", while options such as --version are passed
    // over.
    for (size_t at = help.out.find(prefix); at != std::string::npos; at = help.out.find(prefix, at + 1)) {
        const size_t start = at + prefix.size();
        const std::string command = help.out.substr(start, help.out.find(' ', start) - start);
        if (command.rfind("--", 0) == 0) continue;
        ++commands;
        // Seven spaces are the indent man gives body text, and the space behind keeps a command
        // from matching the start of a longer word. The wide MANWIDTH keeps entries from being
        // wrapped.
        EXPECT_NE(man.out.find("       " + command + " "), std::string::npos) << command;
    }
    // Should the layout of --help change so that the prefix no longer matches, the loop would
    // check nothing and pass; this floor catches that.
    EXPECT_GE(commands, 10);
    EXPECT_EQ(RunCommand("MANWIDTH=200 man -l '" + Usr("share/man/man1/dunmalet.1.gz") + "' >/dev/null 2>&1").status, 0);
}

// man finds the page of the reader's language: English where no other is installed (a C locale
// prints no Cyrillic), Russian under a Russian locale; each renders without a complaint and names
// where the program keeps its files.
TEST_F(Installed, TheManualPagesSpeakTheReadersLanguage)
{
    // The section headings among the words show which language was chosen, the other words that
    // the page has its content.
    struct Case {
        const char* locale;
        const char* page;
        std::vector<std::string> words;
    } const cases[] = {
        {"C", "dunmalet", {"NAME", "FILES", "recent.conf", "XDG_CONFIG_HOME", "ENVIRONMENT"}},
        {"C.UTF-8", "dunmalet-cli", {"NAME", "COMMANDS", "--decimal-point", "EXIT STATUS"}},
        {"en_US.UTF-8", "dunmalet", {"NAME", "recent.conf"}},
        {"ru_RU.UTF-8", "dunmalet", {"ИМЯ", "ФАЙЛЫ", "recent.conf", "XDG_CONFIG_HOME", "ОКРУЖЕНИЕ"}},
        {"ru_RU.UTF-8", "dunmalet-cli", {"ИМЯ", "КОМАНДЫ", "--decimal-point", "КОДЫ ВОЗВРАТА"}},
    };
    // LANGUAGE and LC_ALL are emptied because either would override LANG, and the tester's own
    // settings would then choose the page.
    for (const Case& c : cases) {
        // MANPATH, not -M: man looks into the folders of a language only along MANPATH.
        const std::string env = "LANGUAGE= LC_ALL= LANG=" + std::string(c.locale) + " MANWIDTH=100 MANPATH='" + Usr("share/man") + "' ";
        // man's complaints come on stderr; merged into the output, they are seen by the search for
        // "warning".
        const CommandResult r = RunCommand(env + "man " + c.page + " 2>&1");
        EXPECT_EQ(r.status, 0) << c.locale << " " << c.page << "\n" << r.out;
        EXPECT_EQ(r.out.find("warning"), std::string::npos) << c.locale << " " << c.page << "\n" << r.out;
        for (const std::string& w : c.words) EXPECT_NE(r.out.find(w), std::string::npos) << c.locale << " " << w;
    }
}
