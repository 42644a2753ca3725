// The recent list's file in the form Qt's settings files give a list: lists written by earlier
// versions of the program read back, and lists written now read there.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>

#include "app/RecentListText.h"

namespace {

// Qt is the reference reader here: the key is the entry projects in the group [recent], and an
// absent key comes back as an empty list.
std::vector<std::string> ReadBySettings(const QString& file)
{
    std::vector<std::string> paths;
    for (const QString& p : QSettings(file, QSettings::IniFormat).value(QStringLiteral("recent/projects")).toStringList())
        paths.push_back(p.toStdString());
    return paths;
}

std::string Slurp(const QString& file)
{
    // Binary mode keeps the line ends as they are on disk, which the byte comparison needs.
    std::ifstream in(file.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RecentListText, ListsWrittenThroughQtSettingsReadBackAndAreWrittenByteForByte)
{
    // An empty list, a single path, and paths holding what the INI form must quote or escape:
    // separators, outer blanks, quotes, control characters. The literal is split after \x01
    // because the hex escape would otherwise take in 1f as well.
    const std::vector<std::vector<std::string>> lists = {
        {},
        {"/home/u/дом.dml"},
        {"/home/u/проект 1.dml", "/a,b;c=d.dml", " lead.dml", "trail.dml ", "/q\"uo\\te.dml", "@at.dml",
         "/tab\tline\nend.dml", "/x\x01" "1f.dml", "#hash.dml", "/é€.dml", "/[group]=.dml", "/\x1b[31m.dml"},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const std::vector<std::string>& paths : lists) {
        const QString file = dir.filePath(QString::number(n++) + ".conf");
        QStringList list;
        for (const std::string& p : paths) list << QString::fromStdString(p);
        {
            // The inner scope matters: QSettings writes its changes at the latest in its
            // destructor, so the file is complete before Slurp opens it.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("recent/projects"), list);
        }
        const std::string written = Slurp(file);
        EXPECT_EQ(recentlist::Parse(written), paths) << written;
        EXPECT_EQ(recentlist::Format(paths), written);
        // The stream is a temporary and closes at the end of this statement, so Qt then reads a
        // finished file.
        std::ofstream(file.toStdString(), std::ios::binary) << recentlist::Format(paths);
        EXPECT_EQ(ReadBySettings(file), paths);
    }
}

TEST(RecentListText, ReadsWhatAHandEditedFileMayHold)
{
    struct Case {
        const char* text;
        std::vector<std::string> paths;
    };
    // Backslashes are doubled for C++: the file holds \144, octal for d, and \x41, hex for A. A
    // repeated key takes its last value; empty and @Invalid() items drop out.
    const Case cases[] = {
        {"", {}},
        {"[recent]\r\nprojects = /a.dml ,  /b.dml  \r\n", {"/a.dml", "/b.dml"}},
        {"; a comment\n[other]\nprojects=/no.dml\n[recent]\nother=/no.dml\nprojects=/yes.dml\n", {"/yes.dml"}},
        {"[recent]\nprojects=/first.dml\nprojects=/last.dml\n", {"/last.dml"}},
        {"[recent]\nprojects=@Invalid()\n", {}},
        {"[recent]\nprojects=/a.dml, , @Invalid(), @@b.dml\n", {"/a.dml", "@b.dml"}},
        {"[recent]\nprojects=\"/quoted, \\\"both\\\"\", /o\\144d.dml, /h\\x41.dml\n",
         {"/quoted, \"both\"", "/odd.dml", "/hA.dml"}},
        {"[recent]\nprojects=\"/two\nlines.dml\"\n", {"/two\nlines.dml"}},
        {"[recent]\nprojects=/cut.dml;comment\n", {"/cut.dml"}},
        {"[recent]\nprojects=/unfinished\\", {"/unfinished"}},
    };
    for (const Case& c : cases) EXPECT_EQ(recentlist::Parse(c.text), c.paths) << c.text;
}

}  // namespace
