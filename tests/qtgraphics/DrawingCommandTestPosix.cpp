#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/RunCommand.h"

using dunmalet::Project;
using dunmalet::SerializeProject;

namespace {

const std::string kDone = "'" DUNMALET_SOURCE_DIR "/tests/dxf/data/example-done.dml'";
const std::string kWithErrors = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";
constexpr double kPtPerMm = 72 / 25.4;

CommandResult Cli(const std::string& args) { return RunCommand("'" DUNMALET_CLI "' drawing " + args + " 2>&1"); }

struct DrawingCommand : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/dunmalet-drawing-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The words pdftotext finds on a page, with their boxes in points from the page's top-left corner.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
std::vector<Word> WordsOf(const std::string& pdf, int page)
{
    const auto r = RunCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf +
                              "' - 2>/dev/null");
    std::vector<Word> words;
    static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return words;
}

std::string Info(const std::string& pdf) { return RunCommand("pdfinfo '" + pdf + "' 2>/dev/null").out; }

}  // namespace

TEST_F(DrawingCommand, OneA2PagePerSheetWithTheTextsWhereTheExchangeFilePutsThem)
{
    const std::string pdf = dir + "/drawing.pdf";
    const auto run = Cli(kDone + " -o '" + pdf + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    // A reader finds nothing wrong with the document: no syntax errors, every object where the
    // cross-reference table says.
    EXPECT_EQ(RunCommand("pdftoppm -r 5 '" + pdf + "' '" + dir + "/check' 2>&1").out, "");
    const std::string info = Info(pdf);
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size: +([\d.]+) x ([\d.]+) pts)"))) << info;
    EXPECT_NEAR(std::stod(size[1]), 594 * kPtPerMm, 0.5);
    EXPECT_NEAR(std::stod(size[2]), 420 * kPtPerMm, 0.5);

    // Where the layout puts the start of a text's base line: sheet millimetres from the sheet's
    // top-left corner.
    struct Case { int page; const char* word; double x, y; };
    const Case cases[] = {
        {1, "СПЕЦИФИКАЦИЯ", 270, 12},   // the reinforcement specification's title
        {1, "ТАБЛИЦА", 45, 86},         // the cage table's title
        {1, "⌀16", 214 + 76, 30 + 6 + 3 * 8},  // "%%C" of the first specification's position 3
        {2, "ВЕДОМОСТЬ", 54, 358},      // the steel schedule on the first sheet of elements
        {3, "1.Номера", 30, 410},       // the note of the cross-section sheet
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& w : WordsOf(pdf, c.page)) {
            if (w.text != c.word) continue;
            const double baseline = c.y * kPtPerMm;
            found |= std::abs(w.xMin - c.x * kPtPerMm) < 1.5 && w.yMin < baseline && baseline < w.yMax;
        }
        EXPECT_TRUE(found) << c.word << " on page " << c.page;
    }
}

// Every stream is compressed and the font holds the glyphs the sheets set, nothing more; the texts
// read as they were, the diameter sign among them.
TEST_F(DrawingCommand, TheDocumentIsCompressedWithItsFontCutToTheGlyphsUsed)
{
    const std::string pdf = dir + "/drawing.pdf";
    ASSERT_EQ(Cli(kDone + " -o '" + pdf + "'").status, 0);
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_LT(bytes.size(), 60'000u);   // the whole font alone is 139 KB, the pages 128 KB unpacked
    int streams = 0;
    for (size_t at = bytes.find(">>\nstream\n"); at != std::string::npos; at = bytes.find(">>\nstream\n", at + 1)) {
        ++streams;
        const size_t dict = bytes.rfind("<<", at);
        EXPECT_NE(bytes.substr(dict, at - dict).find("/Filter /FlateDecode"), std::string::npos) << at;
    }
    EXPECT_EQ(streams, 3 + 2);   // a page's contents each, the font file and its character map

    const std::string fonts = RunCommand("pdffonts '" + pdf + "' 2>&1").out;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"([A-Z]{6}\+LiberationSans +CID TrueType +Identity-H +yes yes yes)")))
        << fonts;

    const std::string text = RunCommand("pdftotext '" + pdf + "' - 2>&1").out;
    for (const char* words : {"СПЕЦИФИКАЦИЯ АРМАТУРЫ", "⌀16", "ВЕДОМОСТЬ РАСХОДА СТАЛИ", "Монолитный", "сечений"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
}

TEST_F(DrawingCommand, OneSheetAsAPictureOrAOnePageDocument)
{
    ASSERT_EQ(Cli(kDone + " -o '" + dir + "/s3.pdf' --sheet 3").status, 0);
    EXPECT_NE(Info(dir + "/s3.pdf").find("Pages:           1"), std::string::npos);
    bool note = false;
    for (const auto& w : WordsOf(dir + "/s3.pdf", 1)) note |= w.text == "1.Номера";
    EXPECT_TRUE(note);

    ASSERT_EQ(Cli(kDone + " -o '" + dir + "/s.png' --sheet 2").status, 0);
    std::ifstream png(dir + "/s.png", std::ios::binary);
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    const auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), 3508);  // A2 at 150 dots per inch
    EXPECT_EQ(be32(20), 2480);

    ASSERT_EQ(Cli(kDone + " -o '" + dir + "/s.svg'").status, 0);
    std::ifstream svg(dir + "/s.svg");
    const std::string text((std::istreambuf_iterator<char>(svg)), {});
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("СПЕЦИФИКАЦИЯ"), std::string::npos);
}

// An order number pasted with terminal codes in it: the picture stays readable XML and the
// document shows the codes as blanks, as the exchange file does.
TEST_F(DrawingCommand, ControlCharactersInTextsAreBlanks)
{
    std::ifstream in(DUNMALET_SOURCE_DIR "/tests/dxf/data/example-done.dml", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Project project;
    ASSERT_TRUE(dunmalet::LoadProjectFromBytes(project, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    project.settings.orderNumber = "24\x1b-117\a";
    const std::string dml = dir + "/codes.dml";
    std::ofstream(dml, std::ios::binary) << SerializeProject(project);

    ASSERT_EQ(Cli("'" + dml + "' -o '" + dir + "/s.svg'").status, 0);
    EXPECT_EQ(RunCommand("xmllint --noout '" + dir + "/s.svg' 2>&1").status, 0);
    std::ifstream svg(dir + "/s.svg");
    const std::string text((std::istreambuf_iterator<char>(svg)), {});
    EXPECT_NE(text.find(">24 -117 -АС<"), std::string::npos);

    ASSERT_EQ(Cli("'" + dml + "' -o '" + dir + "/s.pdf'").status, 0);
    const std::string shown = RunCommand("pdftotext '" + dir + "/s.pdf' - 2>/dev/null").out;
    EXPECT_NE(shown.find("24 -117 -АС"), std::string::npos);
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);
}

TEST_F(DrawingCommand, RefusesAsTheExportDoes)
{
    Project empty;
    std::ofstream(dir + "/empty.dml", std::ios::binary) << SerializeProject(empty);
    const std::string out = " -o '" + dir + "/x.pdf'";
    struct Case { std::string args; int status; std::string message; };
    const Case cases[] = {
        {"'" + dir + "/empty.dml'" + out, 1, "Нет исходных данных\n"},
        {kWithErrors + out, 1, "Ошибки в расчете: строка 8\n"},
        {kDone + " -o '" + dir + "/no/such/folder.pdf'", 1,
         "Не удалось создать файл :( " + dir + "/no/such/folder.pdf: "},   // and the system's reason
        {kDone + out + " --sheet 4", 2, "Нет листа 4 (листов в чертеже: 3)\n"},
        {kDone + out + " --sheet 0", 2, ""},
        {kDone + " -o '" + dir + "/x.dxf'", 2, ""},
        {kDone, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        // Qt may warn about the environment before the message.
        if (!c.message.empty()) {
            EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << ": " << r.out;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/x.pdf"));
}
