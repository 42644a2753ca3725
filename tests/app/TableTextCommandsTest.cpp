// The table to and from spreadsheets through the main window: the clipboard and CSV files.
#include <fstream>
#include <sstream>

#include "app/MainWindowFixture.h"
#include "app/Utf8Path.h"
#include "io/SectionTableText.h"

namespace tabletext = dunmalet::tabletext;

namespace {

class TableTextCommands : public MainWindowTest {
protected:
    // A newline at the very end adds no empty line, so the size is the heading line plus one line
    // for each copied section.
    std::vector<std::string> Lines(const std::string& text) const
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Every cell is closed by a bar, empty ones too, so a value that slips into a neighbouring
    // column makes the rows differ.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < window->Table().RowCount(); ++r) {
            std::string row;
            for (int c = 0; c < CMyListCtrl::kColumnCount; ++c) row += window->Table().CellText(r, c) + "|";
            rows.push_back(row);
        }
        return rows;
    }
    // Utf8Path lets the Cyrillic file names through, and binary mode leaves the bytes as the
    // export wrote them.
    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(Utf8Path(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(TableTextCommands, CtrlCCopiesTheSelectedRowOrEveryRow)
{
    // Nothing is loaded yet: the copy is refused with a message and the clipboard stays as it was.
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});
    EXPECT_EQ(services.clipboard, "");

    OpenExample();
    // Rows count from 0 here and from 1 in the table's number column, so row 2 is copied as the
    // line that begins with 3.
    window->Table().SetRowSelectedFocused(2);
    Press(Qt::Key_C, Qt::ControlModifier);
    std::vector<std::string> lines = Lines(services.clipboard);
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match just there, so this asks whether the line
    // starts with the text.
    EXPECT_EQ(lines[0].rfind("№\tРасчетная cхема\tШирина ростверка, см\t", 0), 0u);
    EXPECT_EQ(lines[1].rfind("3\tмногопрол.\t110\t60\t64\t180\tшахматн.\t", 0), 0u) << lines[1];

    // A mark of -1 stands for no selected row, and the copy then takes all eight: 1 heading line +
    // 8 = 9.
    window->Table().SetSelectionMark(-1);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Lines(services.clipboard).size(), 9u);
    // Copying changes nothing.
    EXPECT_EQ(project.modified, 0);
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kUndo));
}

TEST_F(TableTextCommands, TheKeysAnswerOnARussianLayoutToo)
{
    OpenExample();
    window->Table().SetSelectionMark(-1);
    // The codes are the Cyrillic letters that share a key with C, V, Z and Y; on this layout the
    // window receives these instead of the Latin ones.
    Press(0x0421, Qt::ControlModifier);   // Ctrl+С: copy
    EXPECT_EQ(Lines(services.clipboard).size(), 9u);
    // Eight pasted rows join the eight opened ones, and a single undo below takes all eight back.
    Press(0x041C, Qt::ControlModifier);   // Ctrl+М: paste
    EXPECT_EQ(project.sectionCount, 16);
    Press(0x042F, Qt::ControlModifier);   // Ctrl+Я: undo
    EXPECT_EQ(project.sectionCount, 8);
    Press(0x041D, Qt::ControlModifier);   // Ctrl+Н: redo
    EXPECT_EQ(project.sectionCount, 16);
    // Undone once more, so that the second redo shortcut has a step to bring back.
    Press(0x042F, Qt::ControlModifier);
    Press(0x042F, Qt::ControlModifier | Qt::ShiftModifier);   // Ctrl+Shift+Я: redo
    EXPECT_EQ(project.sectionCount, 16);
}

TEST_F(TableTextCommands, PastedRowsAreCalculatedAppendedAndSelected)
{
    // Taken while the file's own sections are shown; the pasted rows must match it cell by cell,
    // calculated results included.
    OpenExample();
    const std::vector<std::string> opened = Rows();
    window->Table().SetSelectionMark(-1);
    window->OnCopyToClipboard();
    window->OnNewProject();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Rows(), opened);
    // The last of the eight pasted rows, counted from 0.
    EXPECT_EQ(window->Table().SelectionMark(), 7);
    EXPECT_EQ(window->CountText(1040), "8");
    EXPECT_EQ(window->CountText(1041), "1");
    EXPECT_EQ(project.modified, 1);
    EXPECT_TRUE(window->IsCommandEnabled(cmd::kSaveProjectAs));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TableTextCommands, ARefusedPasteShowsItsMessageAndAddsNothing)
{
    OpenExample();
    services.clipboard = "№\tРасчетная cхема\n"
                         "9\t1\t60\t50\t51\t300\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500\n"
                         "10\t1\t29\t50\t51\t300\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500\n";
    window->OnPasteFromClipboard();
    EXPECT_EQ(services.Texts(),
              std::vector<std::string>{"Строка 3, столбец «Ширина ростверка»: Введите целое число между 30 и 500"});
    EXPECT_EQ(services.messages[0].icon, UiServices::Icon::Exclamation);
    EXPECT_EQ(project.sectionCount, 8);
    EXPECT_EQ(window->Table().RowCount(), 8);
    EXPECT_EQ(project.modified, 0);
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kUndo));
}

// Clipboard texts that would once have added shifted or unchecked sections, or held the window for
// seconds: each is refused with its message and adds nothing.
TEST_F(TableTextCommands, HostileClipboardTextsAreRefusedAndAddNothing)
{
    OpenExample();
    // A good row of 18 cells; the cases spoil it by one cell or one value.
    const std::string row = "9\t1\t60\t50\t51\t300\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500";
    struct Case {
        std::string clipboard;
        std::string message;
    } const cases[] = {
        {row + "\t5", "Строка 1: число ячеек 19, а нужно 18 или 31"},
        {row + "\n" + row + "\t\n", "Строка 2: число ячеек 19, а в строке 1 — 18"},
        {"9\t1\t60\t50\t51\t15\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500",
         "Строка 1, столбец «Расст. между осями свай»: Введите число между 45 и 300"},
        {std::string(8u << 20, '\t'), "Строка 1: больше 1024 ячеек"},
    };
    for (const Case& c : cases) {
        // The project stays open from case to case, so just the messages are cleared; the count of
        // 8 then holds for each refusal in turn.
        services.messages.clear();
        services.clipboard = c.clipboard;
        window->OnPasteFromClipboard();
        EXPECT_EQ(services.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(project.sectionCount, 8);
        EXPECT_EQ(window->Table().RowCount(), 8);
        EXPECT_FALSE(window->IsCommandEnabled(cmd::kUndo));
    }
}

TEST_F(TableTextCommands, CsvExportAndImportGiveBackTheTable)
{
    // Export needs sections to write, import does not, so the two differ while the table is empty.
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kExportCsv));
    EXPECT_TRUE(window->IsCommandEnabled(cmd::kImportCsv));
    OpenExample();
    const std::vector<std::string> opened = Rows();
    services.savePaths = {Path("таблица.csv")};
    EXPECT_TRUE(window->RunCommand(cmd::kExportCsv));
    ASSERT_EQ(services.saveTypes.size(), 1u);
    EXPECT_EQ(services.saveTypes[0].description, "Файлы *.csv, десятичная запятая");
    EXPECT_EQ(services.saveTypes[0].extension, "csv");
    EXPECT_EQ(Slurp(Path("таблица.csv")), tabletext::FormatProject(project, tabletext::kCsv));

    // Emptied first, so that equal rows afterwards can come from nowhere but the file.
    window->OnNewProject();
    services.openPaths = {Path("таблица.csv")};
    EXPECT_TRUE(window->RunCommand(cmd::kImportCsv));
    EXPECT_EQ(Rows(), opened);
    // One step: one undo takes every imported row away.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project.sectionCount, 0);

    std::ofstream(Path("bad.csv")) << "1;1;60;50;51;300;0;1;3;4450;25;25;1;4;200;90;0;=A1\n";
    // Three imports, two messages: a cell that is no number, a file that cannot be opened, and a
    // cancelled dialog, which says nothing.
    services.openPaths = {Path("bad.csv"), Path("missing.csv"), std::nullopt};
    window->OnImportTableCsv();
    window->OnImportTableCsv();
    window->OnImportTableCsv();
    EXPECT_EQ(services.Texts(), (std::vector<std::string>{"Строка 1, столбец «Модуль деформации кладки E»: Введите число\n" + Path("bad.csv"),
                                                          CannotOpenText(Path("missing.csv"))}));
    EXPECT_EQ(project.sectionCount, 0);

    // A failed export says so.
    services.clipboard = "1;1;60;50;51;300;0;1;3;4450;25;25;1;4;200;90;0;2500";
    // The undo left the table empty, so a section is pasted to have something to export.
    window->OnPasteFromClipboard();
    services.messages.clear();
    services.savePaths = {Path("no-such-folder/t.csv")};
    window->OnExportTableCsv();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotCreateText(Path("no-such-folder/t.csv"))});
}

// The decimal point chosen in the export's file dialog writes the "," CSV and is offered first from
// then on, after a restart too; choosing the comma again goes back.
TEST_F(TableTextCommands, TheCsvDecimalMarkChosenIsWrittenAndRemembered)
{
    OpenExample();
    services.savePaths = {Path("point.csv")};
    // Answer 1 picks the decimal point and 0 the comma, whichever of them is offered first.
    services.saveTypeAnswers = {1};
    window->OnExportTableCsv();
    EXPECT_EQ(Slurp(Path("point.csv")), tabletext::FormatProject(project, tabletext::kCsvDecimalPoint));

    // The old window is destroyed before the new one is built, as in a restart; assigning alone
    // would build the new one first. The project lives outside the window, so the export still has
    // its rows.
    window.reset();
    window = std::make_unique<CCalcDialog>(project, services);
    // Cleared so that indexes 0 to 2 below are the three exports made after the restart.
    services.saveTypes.clear();
    services.savePaths = {Path("again.csv"), Path("comma.csv"), Path("last.csv")};
    window->OnExportTableCsv();
    services.saveTypeAnswers = {0};
    window->OnExportTableCsv();
    window->OnExportTableCsv();
    ASSERT_EQ(services.saveTypes.size(), 3u);
    EXPECT_EQ(services.saveTypes[0].description, "Файлы *.csv, десятичная точка");
    // The second export chose the comma, so the third offers it without being told again.
    EXPECT_EQ(services.saveTypes[2].description, "Файлы *.csv, десятичная запятая");
    EXPECT_EQ(Slurp(Path("again.csv")), tabletext::FormatProject(project, tabletext::kCsvDecimalPoint));
    EXPECT_EQ(Slurp(Path("last.csv")), tabletext::FormatProject(project, tabletext::kCsv));
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
