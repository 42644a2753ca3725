// The printouts, the scheme view, the drawing export, help and About: their checks and messages.
#include "app/MainWindowFixture.h"

using dunmalet::Project;

namespace {

// The example without its failed last section.
void DropFailedSection(CCalcDialog& window, Project& project)
{
    project.RemoveSection(7);
    window.Table().RefillAll();
    window.RefreshCounts();
    ASSERT_EQ(project.ErrorCount(), 0);
}

}  // namespace

TEST_F(MainWindowTest, TablePrintoutIsRefusedWhileASectionHasErrors)
{
    OpenExample();
    window->OnPrintTable();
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
    window->OnExportDxf();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});

    services.messages.clear();
    OpenExample();
    window->OnExportDxf();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{kRowEightFails});
    EXPECT_TRUE(services.saveTypes.empty());

    services.messages.clear();
    DropFailedSection(*window, project);
    services.savePaths = {std::nullopt, Path("no-such-folder/d.dxf"), Path("drawing.dxf")};
    window->OnExportDxf();   // cancelled
    EXPECT_TRUE(services.messages.empty());
    window->OnExportDxf();   // cannot create
    EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotCreateText(Path("no-such-folder/d.dxf"))});
    EXPECT_TRUE(services.shellOpened.empty());
    window->OnExportDxf();
    EXPECT_EQ(services.messages.size(), 1u);
    ASSERT_EQ(services.saveTypes.size(), 3u);
    EXPECT_EQ(services.saveTypes[0].description, "Файлы *.dxf");
    EXPECT_EQ(services.saveTypes[0].pattern, "*.dxf");
    EXPECT_EQ(services.saveTypes[0].extension, "dxf");
    EXPECT_TRUE(FileExists(Path("drawing.dxf")));
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{Path("drawing.dxf")});
}

// "Отмена" in the export's progress: the file that was there stays as it was, nothing is left beside
// it, nothing is opened or shown.
TEST_F(MainWindowTest, ExportStoppedInItsProgressLeavesNoFile)
{
    OpenExample();
    DropFailedSection(*window, project);
    std::filesystem::create_directories(Path("out"));
    const std::string target = Path("out/drawing.dxf");
    std::ofstream(target) << "the previous drawing";
    services.progressTexts.clear();
    for (const std::size_t stopAt : {1u, 2u}) {
        services.stopProgressAt = stopAt;
        services.progressReports.clear();
        services.savePaths = {target};
        window->OnExportDxf();
        EXPECT_EQ(services.progressReports.size(), stopAt);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(services.shellOpened.empty());
        std::ifstream in(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the previous drawing");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("out")), {}), 1);
    }
    EXPECT_EQ(services.progressTexts, std::vector<std::string>(2, "Сохранение чертежа..."));
}

TEST_F(MainWindowTest, CalculationPrintoutAndSchemeNeedDataAndASelectedRow)
{
    window->OnPrintCalculation();
    window->OnShowScheme();
    EXPECT_EQ(services.Texts(), (std::vector<std::string>{"Нет исходных данных", "Нет исходных данных"}));

    services.messages.clear();
    OpenExample();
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
    window->OnShowScheme();
    EXPECT_EQ(services.modalTitles.size(), 1u);

    services.messages.clear();
    window->Table().SetRowSelectedFocused(0);
    window->OnPrintCalculation();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.printDialog.runs, 1);
    EXPECT_EQ(services.progressTexts.back(), "Печать...");
}

TEST_F(MainWindowTest, HelpOpensThePageBesideTheExecutableAndAboutShowsItsBox)
{
    window->OnShowHelp();
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{services.exeDir + "/Help/О программе.htm"});
    window->OnAbout();
    EXPECT_EQ(services.modalTitles, std::vector<QString>{"О программе"});
}
