// The bash completion of both programs, sourced into a plain bash as bash-completion loads it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunCommand.h"

namespace fs = std::filesystem;

// Completes each line (its words split at blanks, a trailing blank starting an empty word) with the
// function the script registers for the line's program; one sorted line of candidates per line.
constexpr const char* kDriver = R"(source "$1"; shift
for line in "$@"; do
    read -ra words <<< "$line"
    [[ $line == *' ' ]] && words+=("")
    COMP_WORDS=("${words[@]}") COMP_CWORD=$((${#words[@]} - 1)) COMPREPLY=()
    registered=$(complete -p "${words[0]}") && function=${registered#*-F } && "${function%% *}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
done
)";

TEST(CliCompletion, CommandsOptionsAndFilesOfBothPrograms)
{
    const fs::path dir = fs::temp_directory_path() / ("cli-completion-" + std::to_string(getpid()));
    fs::create_directories(dir / "sub");
    for (const char* name : {"a.dml", "B.DML", "t.csv", "d.dxf", "x.txt"}) std::ofstream(dir / name).put('\n');
    std::ofstream(dir / "driver.sh") << kDriver;

    const std::pair<std::string, std::string> cases[] = {
        {"dunmalet-cli ex", "export"},
        {"dunmalet-cli print-", "print-section print-table"},
        {"dunmalet-cli export a.dml --", "--help --output --progress"},
        {"dunmalet-cli calc a.dml -", "--help --json --progress"},
        {"dunmalet-cli calc ", "B.DML a.dml sub"},
        {"dunmalet-cli import ", "sub t.csv"},
        {"dunmalet-cli export a.dml -o ", "d.dxf sub"},
        {"dunmalet-cli export a.dml --output = ", "d.dxf sub"},
        {"dunmalet-cli table a.dml --decimal-point ", ", ."},
        {"dunmalet-cli calc -- -", ""},
        {"dunmalet ", "B.DML a.dml sub"},
    };
    std::string args;
    for (const auto& c : cases) args += " '" + c.first + "'";
    const CommandResult r = RunCommand("cd '" + dir.string() + "' && bash --norc --noprofile driver.sh '" DUNMALET_SOURCE_DIR
                                       "/packaging/bash-completion/dunmalet'" + args + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
    std::istringstream lines(r.out);
    for (const auto& [line, expected] : cases) {
        std::string got;
        std::getline(lines, got);
        EXPECT_EQ(got, expected) << line;
    }
    fs::remove_all(dir);
}
