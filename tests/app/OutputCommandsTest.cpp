// The printouts, the scheme view, the drawing export, help and About: their checks and messages.
#include <QAction>
#include <QMenu>

#include "app/MainWindowFixture.h"

using dunmalet::Project;

namespace {

// The example without its failed last section.
void DropFailedSection(CCalcDialog& window, Project& project)
{
    // Row 8 on screen is index 7 here. The section is taken straight out of the project, past the
    // window's delete command, so the table and the counts have to be brought up to date by the
    // two calls that follow.
    project.RemoveSection(7);
    window.Table().RefillAll();
    window.RefreshCounts();
    // A failed ASSERT returns from this helper only; the calling test would still go on.
    ASSERT_EQ(project.ErrorCount(), 0);
}

}  // namespace

TEST_F(MainWindowTest, TablePrintoutIsRefusedWhileASectionHasErrors)
{
    OpenExample();
    window->OnPrintTable();
    // The error names the row, and the dialog counter below stays at 0: the refusal comes before
    // the print dialog.
    EXPECT_EQ(services.Texts(), std::vector<std::string>{kRowEightFails});
    EXPECT_EQ(services.printDialog.runs, 0);

    services.messages.clear();
    DropFailedSection(*window, project);
    window->OnPrintTable();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.printDialog.runs, 1);
}

TEST_F(MainWindowTest, ExportChecksForDataThenErrorsThenWritesAndOpensTheDrawing)
{
    // Called directly, the handler runs even where the grayed menu command would not, so it has to
    // check for data itself.
    window->OnExportDxf();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});

    services.messages.clear();
    OpenExample();
    window->OnExportDxf();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{kRowEightFails});
    // The errors are found before a file name is asked for.
    EXPECT_TRUE(services.saveTypes.empty());

    services.messages.clear();
    DropFailedSection(*window, project);
    // One scripted answer for each of the three exports below, used in order: a cancelled dialog,
    // a folder that does not exist, a good path.
    services.savePaths = {std::nullopt, Path("no-such-folder/d.dxf"), Path("drawing.dxf")};
    window->OnExportDxf();   // cancelled
    EXPECT_TRUE(services.messages.empty());
    window->OnExportDxf();   // cannot create
    EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotCreateText(Path("no-such-folder/d.dxf"))});
    EXPECT_TRUE(services.shellOpened.empty());
    window->OnExportDxf();
    // Still the one message of the failed second export; the successful third adds none.
    EXPECT_EQ(services.messages.size(), 1u);
    ASSERT_EQ(services.saveTypes.size(), 3u);
    EXPECT_EQ(services.saveTypes[0].description, "Файлы *.dxf");
    EXPECT_EQ(services.saveTypes[0].pattern, "*.dxf");
    EXPECT_EQ(services.saveTypes[0].extension, "dxf");
    EXPECT_TRUE(FileExists(Path("drawing.dxf")));
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{Path("drawing.dxf")});
}

// The model beside the drawing: below it in "Файл", grayed without sections, with the drawing export's
// refusals, its own file type and progress, and the file opened once written.
TEST_F(MainWindowTest, ModelExportStandsBelowTheDrawingAndRefusesWhatTheExportRefuses)
{
    QAction* model = window->MenuAction(cmd::kExportIfc);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->text(), QStringLiteral("Сохранить в IFC..."));
    QMenu* file = nullptr;
    // An action can belong to several widgets; the first one that is a menu is kept.
    for (QObject* o : window->MenuAction(cmd::kExportDxf)->associatedObjects()) file = file ? file : qobject_cast<QMenu*>(o);
    ASSERT_NE(file, nullptr);
    // indexOf gives -1 for an action that is not in the menu, and the right side is never below 0,
    // so a model export missing from this menu fails here too.
    EXPECT_EQ(file->actions().indexOf(model), file->actions().indexOf(window->MenuAction(cmd::kShowDrawing)) + 1);
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kExportIfc));

    window->OnExportIfc();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});
    services.messages.clear();
    OpenExample();
    window->OnExportIfc();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{kRowEightFails});

    services.messages.clear();
    DropFailedSection(*window, project);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // export starts.
    std::ofstream(Path("model.ifc")) << "the previous model";
    // The first progress report is answered with a stop.
    services.stopProgressAt = 1;
    services.progressTexts.clear();
    services.savePaths = {Path("model.ifc")};
    window->OnExportIfc();  // "Отмена"
    {
        // Closed before the next export: Windows does not replace a file that is open.
        std::ifstream kept(Path("model.ifc"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the previous model");
    }
    EXPECT_EQ(services.progressTexts, std::vector<std::string>{"Сохранение модели..."});

    // No count of reports reaches this, so the second export runs to its end.
    services.stopProgressAt = SIZE_MAX;
    services.savePaths = {Path("model.ifc")};
    window->OnExportIfc();
    // Nothing was cleared since the cancelled run, so this covers both exports, as does the single
    // opened file at the end.
    EXPECT_TRUE(services.messages.empty());
    ASSERT_FALSE(services.saveTypes.empty());
    EXPECT_EQ(services.saveTypes.back().pattern, "*.ifc");
    std::ifstream written(Path("model.ifc"));
    // "ISO-10303-21;" is 13 characters; a shorter file would leave zero bytes here and fail the
    // comparison.
    std::string head(13, '\0');
    written.read(head.data(), 13);
    EXPECT_EQ(head, "ISO-10303-21;");
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{Path("model.ifc")});
}

// "Отмена" in the export's progress: the file that was there stays as it was, nothing is left beside
// it, nothing is opened or shown.
TEST_F(MainWindowTest, ExportStoppedInItsProgressLeavesNoFile)
{
    OpenExample();
    DropFailedSection(*window, project);
    // A folder of its own, so that counting its entries shows any leftover file beside the
    // drawing.
    std::filesystem::create_directories(Path("out"));
    const std::string target = Path("out/drawing.dxf");
    std::ofstream(target) << "the previous drawing";
    services.progressTexts.clear();
    for (const std::size_t stopAt : {1u, 2u}) {
        services.stopProgressAt = stopAt;
        services.progressReports.clear();
        services.savePaths = {target};
        window->OnExportDxf();
        // The export ends at the very report that was stopped: 1 report in the first pass, 2 in
        // the second.
        EXPECT_EQ(services.progressReports.size(), stopAt);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(services.shellOpened.empty());
        std::ifstream in(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the previous drawing");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("out")), {}), 1);
    }
    // Cleared once before the loop, unlike the reports, so it holds one text from each pass.
    EXPECT_EQ(services.progressTexts, std::vector<std::string>(2, "Сохранение чертежа..."));
}

TEST_F(MainWindowTest, CalculationPrintoutAndSchemeNeedDataAndASelectedRow)
{
    window->OnPrintCalculation();
    window->OnShowScheme();
    EXPECT_EQ(services.Texts(), (std::vector<std::string>{"Нет исходных данных", "Нет исходных данных"}));

    services.messages.clear();
    OpenExample();
    // Eight sections but no selected row: the check for data passes and the one for a selection
    // answers.
    window->Table().SetSelectionMark(-1);
    window->OnPrintCalculation();
    window->OnShowScheme();
    EXPECT_EQ(services.Texts(),
              (std::vector<std::string>{"Необходимо выделить строку", "Необходимо выделить строку"}));
    EXPECT_TRUE(services.modalTitles.empty());
    EXPECT_EQ(services.printDialog.runs, 0);
}

TEST_F(MainWindowTest, AFailedSectionIsNotPrintedButItsSchemeIsShown)
{
    OpenExample();
    window->Table().SetRowSelectedFocused(7);
    window->OnPrintCalculation();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{kRowEightFails});
    EXPECT_EQ(services.printDialog.runs, 0);
    // The scheme needs a selected row but not a successful calculation.
    window->OnShowScheme();
    EXPECT_EQ(services.modalTitles.size(), 1u);

    services.messages.clear();
    window->Table().SetRowSelectedFocused(0);
    // Section 8 still has its errors, but only the selected row counts here, while the table
    // printout is refused for any failed row.
    window->OnPrintCalculation();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.printDialog.runs, 1);
    EXPECT_EQ(services.progressTexts.back(), "Печать...");
}

TEST_F(MainWindowTest, HelpOpensThePageBesideTheExecutableAndAboutShowsItsBox)
{
    window->OnShowHelp();
    // The fixture makes no Help folder in its executable folder, so the path goes to the shell
    // without a check that the page exists.
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{services.exeDir + "/Help/О программе.htm"});
    window->OnAbout();
    EXPECT_EQ(services.modalTitles, std::vector<QString>{"О программе"});
}
