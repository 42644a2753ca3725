// Where the file dialogs begin and the names they suggest.
#include "app/MainWindowFixture.h"
#include "ui/CDrawingDlg.h"

namespace {

class FileDialogStart : public MainWindowTest {
protected:
    // A project that every output accepts, under the name "example.dml".
    std::string OpenDoneExample()
    {
        const std::string path = Path("example.dml");
        std::filesystem::copy_file(DUNMALET_SOURCE_DIR "/tests/dxf/data/example-done.dml", path);
        window->OpenAtStartup(path);
        return path;
    }
};

TEST_F(FileDialogStart, BesideTheProjectWithItsNameAndTheRightExtension)
{
    OpenDoneExample();
    const std::string folder = tmp.path().toStdString() + "/";
    services.savePaths = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    services.openPaths = {std::nullopt, std::nullopt};
    window->OnSaveProjectAs();
    window->OnExportDxf();
    window->OnExportTableCsv();
    window->OnOpenProject();
    window->OnImportTableCsv();
    services.modalAnswer = [&](QDialog& d) {
        auto& view = dynamic_cast<CDrawingDlg&>(d);
        view.OnSavePdf();
        view.OnPrint();
        return int(QDialog::Rejected);
    };
    window->OnShowDrawing();
    window->OnPrintTable();
    EXPECT_EQ(services.saveStarts, (std::vector<std::string>{folder + "example.dml", folder + "example.dxf",
                                                             folder + "example.csv", folder + "example.pdf"}));
    EXPECT_EQ(services.openStarts, (std::vector<std::string>{folder, folder}));
    EXPECT_EQ(services.printDialog.suggestedFiles,
              (std::vector<std::string>{folder + "example.pdf", folder + "example.pdf"}));
}

TEST_F(FileDialogStart, WithoutAProjectFileInTheFolderLastChosenOrOfTheLastProject)
{
    services.openPaths = {std::nullopt};
    window->OnOpenProject();
    EXPECT_EQ(services.openStarts, std::vector<std::string>{""});

    // A new project begins where the last file was chosen, with no name to suggest.
    OpenDoneExample();
    std::filesystem::create_directory(Path("elsewhere"));
    services.savePaths = {Path("elsewhere/drawing.dxf")};
    window->OnExportDxf();
    window->OnNewProject();
    services.openPaths = {std::nullopt};
    window->OnOpenProject();
    EXPECT_EQ(services.openStarts.back(), Path("elsewhere") + "/");

    // After a restart, the folder of the last project.
    window = std::make_unique<CCalcDialog>(project, services);
    services.openPaths = {std::nullopt};
    window->OnOpenProject();
    EXPECT_EQ(services.openStarts.back(), tmp.path().toStdString() + "/");
}

// "Ошибки в расчете" names the rows that failed; a long list is cut.
TEST_F(FileDialogStart, CalculationErrorsNameTheFailedRows)
{
    OpenExample();
    window->Table().SetSelectionMark(-1);
    window->OnCopyToClipboard();
    const std::string eight = services.clipboard;
    struct Case {
        int copies;         // of the example's eight rows, the eighth failing
        const char* rows;
    };
    for (const Case c : {Case{1, "строка 8"}, Case{2, "строки 8, 16"},
                         Case{12, "строки 8, 16, 24, 32, 40, 48, 56, 64, 72, 80 и еще 2"}}) {
        window->SetModifiedMark(false);
        window->OnNewProject();
        for (int k = 0; k < c.copies; ++k) {
            services.clipboard = eight;
            window->OnPasteFromClipboard();
        }
        services.messages.clear();
        window->OnPrintTable();
        EXPECT_EQ(services.Texts(), std::vector<std::string>{std::string("Ошибки в расчете\n") + c.rows});
    }
}

}  // namespace
