// The program's small files in the form Qt's settings files have: what earlier versions of the
// program wrote through Qt reads back, and what is written now is what they wrote.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>

#include "app/ConfigFile.h"

namespace {

// Binary mode keeps line ends as they are, which the byte-for-byte comparison needs.
std::string Slurp(const QString& file)
{
    std::ifstream in(file.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Checks both directions for each value: what QSettings writes must parse to the values and equal
// Format's output, and what Write produces must read back through QSettings and through Read.
TEST(ConfigFile, ValuesWrittenThroughQtSettingsReadBackAndAreWrittenByteForByte)
{
    struct Case {
        const char* group;
        const char* key;
        QVariant stored;
        std::vector<std::string> values;
    };
    // Paths with characters that the format must quote or escape: separators, outer spaces,
    // quotes, a leading @, control characters and letters outside ASCII. The literal with \x01 is
    // split in two because a hex escape would otherwise take in the digits "1f" after it.
    const std::vector<std::string> awkward = {
        "/home/u/проект 1.dml", "/a,b;c=d.dml", " lead.dml", "trail.dml ", "/q\"uo\\te.dml", "@at.dml",
        "/tab\tline\nend.dml", "/x\x01" "1f.dml", "#hash.dml", "/é€.dml", "/[group]=.dml", "/\x1b[31m.dml"};
    QStringList awkwardList;
    for (const std::string& p : awkward) awkwardList << QString::fromStdString(p);
    const Case cases[] = {
        {"recent", "projects", QStringList{}, {}},
        {"recent", "projects", QStringList{QStringLiteral("/home/u/дом.dml")}, {"/home/u/дом.dml"}},
        {"recent", "projects", awkwardList, awkward},
        {"csv", "decimalPoint", true, {"true"}},
        {"csv", "decimalPoint", false, {"false"}},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        // A new file for each case, so that no key of an earlier one can show up in the
        // comparison.
        const QString file = dir.filePath(QString::number(n++) + ".conf");
        const QString key = QString::fromUtf8(c.group) + "/" + c.key;
        // The QSettings object is a temporary and writes its changes out when destroyed at the end
        // of this statement, so Slurp sees the finished file.
        QSettings(file, QSettings::IniFormat).setValue(key, c.stored);
        const std::string written = Slurp(file);
        EXPECT_EQ(configfile::Parse(written, c.group, c.key), c.values) << written;
        EXPECT_EQ(configfile::Format(c.group, c.key, c.values), written);

        configfile::Write(file.toStdString(), c.group, c.key, c.values);
        const QVariant read = QSettings(file, QSettings::IniFormat).value(key);
        // The stored type picks the comparison, because an INI file gives a bool back as text. A
        // list of one path also comes back as a plain string, which toStringList turns into a list
        // of one.
        if (c.stored.typeId() == QMetaType::Bool)
            EXPECT_EQ(read.toBool(), c.stored.toBool());
        else
            EXPECT_EQ(read.toStringList(), c.stored.toStringList());
        EXPECT_EQ(configfile::Read(file.toStdString(), c.group, c.key), c.values);
    }
}

TEST(ConfigFile, ReadsWhatAHandEditedFileMayHold)
{
    struct Case {
        const char* text;
        std::vector<std::string> paths;
    };
    // The rows cover, in order, an empty file, CRLF with spaces around the values, comments and
    // other groups, a repeated key whose last line wins, @Invalid() as no value, and @@ for a
    // literal @. Then come escapes, where \144 is octal for d and \x41 is hex for A, a line break
    // inside quotes, a semicolon that starts a comment outside them, and a lone backslash at the
    // end of the file.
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
    for (const Case& c : cases) EXPECT_EQ(configfile::Parse(c.text, "recent", "projects"), c.paths) << c.text;
}

}  // namespace
