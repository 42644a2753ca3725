// The window program on the command line: help and version as the command-line tool gives them,
// without a window, and no note about the runtime folder from a plain shell.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FakeServices.h"

namespace {

// Calls the command-line answer as main would, and returns what it printed; `status` stays empty
// when the arguments call for a window.
std::string Answer(std::vector<std::string> args, std::optional<int>& status)
{
    args.insert(args.begin(), "dunmalet");
    std::vector<char*> argv;
    // The pointers are taken only after the program's name has been inserted, since the insertion
    // moves the strings. The closing null is not counted in the argument count, as in main's argv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    status = AnswerCommandLine(static_cast<int>(args.size()), argv.data(), out);
    // A stream has to be repositioned between writing and reading, and the reading must begin at
    // the first byte.
    std::rewind(out);
    std::string text;
    // `c` is an int so that EOF stays distinct from every byte value, which UTF-8 text needs.
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutAWindowAndAFileOpensIt)
{
    const struct {
        std::vector<std::string> args;
        bool answered;
        const char* starts;
    } cases[] = {
        {{"--help"}, true, "Использование:\n  dunmalet [FILE.dml]"},
        {{"-h"}, true, "Использование:\n  dunmalet [FILE.dml]"},
        {{"--version"}, true, "Дунмалет 1.3\ndunmalet "},
        {{"-V"}, true, "Дунмалет 1.3\ndunmalet "},
        {{"example.dml"}, false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        std::optional<int> status;
        const std::string text = Answer(c.args, status);
        const std::string name = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(status.has_value(), c.answered) << name;
        // value_or(0) lets the rows that open a window pass; an answered row must report success.
        EXPECT_EQ(status.value_or(0), 0) << name;
        // rfind from position 0 can match only at the start, so this is a prefix test. The empty
        // prefix of the unanswered rows matches any text.
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << name << ": " << text;
    }
}

// Kept outside the test because Qt takes the message handler as a plain function pointer, which
// cannot carry captured state.
std::vector<QString> recorded;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) { recorded.push_back(message); }

TEST(CommandLine, TheRuntimeFolderNoteIsLeftOutAndOtherMessagesPass)
{
    EnsureQtApp();
    // A null array means the variable was not set, as opposed to set but empty, and the test
    // restores it only when it was set.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QtMessageHandler before = qInstallMessageHandler(Record);
    // Called for its side effect: with the variable unset, Qt chooses a folder itself and logs a
    // note about it.
    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_EQ(recorded.size(), 1u);   // the note this guards against
    recorded.clear();
    // Called with Record already installed, because the other messages must still reach the
    // handler that was in place before.
    QuietenRuntimeFolderNote();
    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qWarning("another message");
    qInstallMessageHandler(before);
    if (!runtime.isNull()) qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(recorded, std::vector<QString>{"another message"});
}

}  // namespace
