// The drawing view: its command, its refusals and what it does for the user.
#include <QAction>
#include <QMenu>

#include "app/MainWindowFixture.h"
#include "ui/CDrawingDlg.h"
#include "ui/DrawingCanvas.h"

namespace {

const std::string kDone = DUNMALET_SOURCE_DIR "/tests/dxf/data/example-done.dml";

}  // namespace

// Goes through three states of the project: empty, with a row that fails, and fully calculated.
// Only the last may open the view.
TEST_F(MainWindowTest, DrawingViewStandsAfterTheExportAndRefusesWhatTheExportRefuses)
{
    QAction* view = window->MenuAction(cmd::kShowDrawing);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(), QStringLiteral("Просмотр чертежа CTRL+SHIFT+D"));
    // An action knows the widgets it was added to, and these need not all be menus, so the first
    // QMenu among them is taken.
    const auto items = window->MenuAction(cmd::kExportDxf)->associatedObjects();
    QMenu* file = nullptr;
    for (QObject* o : items) file = file ? file : qobject_cast<QMenu*>(o);
    ASSERT_NE(file, nullptr);
    const auto actions = file->actions();
    EXPECT_EQ(actions.indexOf(view), actions.indexOf(window->MenuAction(cmd::kExportDxf)) + 1);
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kShowDrawing));  // grayed without sections

    // Called directly because the command is grayed at this point; the handler has to refuse by
    // itself as well.
    window->OnShowDrawing();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});
    services.messages.clear();
    OpenExample();
    // The example has sections, so the command is enabled, but the failing row must stop it with a
    // message and no dialog.
    Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(services.Texts(), std::vector<std::string>{kRowEightFails});
    EXPECT_TRUE(services.modalTitles.empty());

    services.messages.clear();
    // Replaces the example with a project whose sections are all calculated.
    window->OpenAtStartup(kDone);
    Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.modalTitles, std::vector<QString>{QStringLiteral("Просмотр чертежа")});
    EXPECT_TRUE(services.saveTypes.empty());  // Ctrl+D alone is the export, which asks for a file
}

TEST_F(MainWindowTest, DrawingViewGoesSheetBySheetZoomsAroundThePointerPrintsAndSaves)
{
    window->OpenAtStartup(kDone);
    ASSERT_EQ(project.ErrorCount(), 0);
    // One path for each of the two saves below; the folder of the second does not exist, so that
    // save must fail.
    services.savePaths = {Path("drawing.pdf"), Path("no-such-folder/d.pdf")};
    // The checks stand inside the callback and would pass unnoticed if the dialog never opened;
    // this flag shows that they ran.
    bool ran = false;
    services.modalAnswer = [&](QDialog& d) {
        // The cast to a reference throws if some other dialog was opened.
        auto& dialog = dynamic_cast<CDrawingDlg&>(d);
        // A fixed size keeps the geometry the same on each run.
        dialog.resize(1000, 700);
        DrawingCanvas& canvas = dialog.Canvas();
        // -1 stands for all sheets shown together, the state that OnShowAll returns to further
        // down.
        EXPECT_EQ(canvas.CurrentSheet(), -1);
        // From -1 the keys lead to sheets 0, 1 and 2, stay at 2, then go back to 1.
        for (int key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&canvas, &event);
        }
        EXPECT_EQ(canvas.CurrentSheet(), 1);  // three sheets: the fourth Page Down stays on the last

        // The drawing point under this position is taken before and after the zoom. It must stay
        // put while the scale doubles.
        const QPointF at(300, 200);
        double x0, y0, x1, y1;
        canvas.Transform().ToDrawing(at.x(), at.y(), x0, y0);
        const double scale = canvas.Transform().Scale();
        canvas.ZoomAt(at, 2);
        canvas.Transform().ToDrawing(at.x(), at.y(), x1, y1);
        EXPECT_NEAR(x1, x0, 1e-9);
        EXPECT_NEAR(y1, y0, 1e-9);
        EXPECT_NEAR(canvas.Transform().Scale(), 2 * scale, 1e-9);
        dialog.OnShowAll();
        EXPECT_EQ(canvas.CurrentSheet(), -1);
        EXPECT_FALSE(canvas.grab().isNull());

        dialog.OnPrint();
        EXPECT_EQ(services.printDialog.runs, 1);
        // One page for each of the three sheets, although the view was just showing them all at
        // once.
        EXPECT_EQ(services.printDialog.lastPageCount, 3);

        dialog.OnSavePdf();
        std::ifstream pdf(Path("drawing.pdf"), std::ios::binary);
        // One byte more than is read, all zero at first, so the four characters form a terminated
        // string.
        char head[5] = {};
        pdf.read(head, 4);
        EXPECT_EQ(std::string(head), "%PDF");
        EXPECT_TRUE(services.messages.empty());
        // The second save takes the path in the missing folder and must report it in a message.
        dialog.OnSavePdf();
        EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotCreateText(Path("no-such-folder/d.pdf"))});
        ran = true;
        return int(QDialog::Rejected);
    };
    window->RunCommand(cmd::kShowDrawing);
    EXPECT_TRUE(ran);
    // Both saves asked for a file, the failed one included.
    ASSERT_EQ(services.saveTypes.size(), 2u);
    EXPECT_EQ(services.saveTypes[0].pattern, "*.pdf");
}
