// The section table: row colours and red failed rows by pixel, shortening with "...", and the
// selection rules of the mouse and the context-menu key.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <memory>

#include "app/FakeServices.h"
#include "graphics/RecordingSurface.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "ui/CMyListCtrl.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::Section;

namespace {

class RecordingOwner : public ListOwner {
public:
    explicit RecordingOwner(const CMyListCtrl* const& table) : table_(table) {}
    std::vector<std::pair<std::string, int>> calls;   // handler and the selection mark it saw
    int lastRepaintMark = -2;

    void OnAddSection() override { Record("add"); }
    void OnEditSection() override { Record("edit"); }
    void OnCopySection() override { Record("copy"); }
    void OnDeleteSection() override { Record("delete"); }
    void OnShowResults() override { Record("results"); }
    void OnShowScheme() override { Record("scheme"); }
    void OnPrintCalculation() override { Record("print"); }
    void OnCopyToClipboard() override { Record("copy to clipboard"); }
    void OnPasteFromClipboard() override { Record("paste"); }
    void OnTableRepainted(int mark) override { lastRepaintMark = mark; }

private:
    void Record(const char* what) { calls.emplace_back(what, table_ ? table_->SelectionMark() : -3); }
    const CMyListCtrl* const& table_;
};

struct MenuSeen {
    bool shown = false;
    QPoint pos;
    std::vector<bool> enabled;
};

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_EQ(OpenProjectFromPath(project, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
        host = std::make_unique<QWidget>();
        host->resize(1124, 300);
        table = new CMyListCtrl(project, owner, host.get());
        table->setGeometry(0, 0, 1124, 300);
        table->RefillAll();
        table->SetMenuRunner([this](QMenu& menu, const QPoint& pos) -> QAction* {
            seen.shown = true;
            seen.pos = pos;
            seen.enabled.clear();
            for (QAction* a : menu.actions()) seen.enabled.push_back(a->isEnabled());
            return choose < 0 ? nullptr : menu.actions().at(choose);
        });
    }

    QImage Grab() { return table->viewport()->grab().toImage(); }
    void Click(Qt::MouseButton button, int y, QEvent::Type type = QEvent::MouseButtonPress)
    {
        const QPointF local(200, y);
        QMouseEvent event(type, local, table->viewport()->mapToGlobal(local), button, button, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &event);
    }
    int Y(int row) const { return row * table->RowHeight(); }

    // Pixels in one row's band that are clearly red text.
    int RedPixels(const QImage& image, int row) const
    {
        int n = 0;
        for (int y = Y(row); y < Y(row + 1); ++y)
            for (int x = 0; x < 1100; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    }

    Project project;
    CMyListCtrl* table = nullptr;
    RecordingOwner owner{table};
    std::unique_ptr<QWidget> host;
    MenuSeen seen;
    int choose = -1;
};

}  // namespace

TEST_F(TableTest, RowsAlternateWhiteAndTheOddColourAndChangeAtOnce)
{
    table->SetSelectionMark(-1);
    const int x = CMyListCtrl::kColumnWidths[0] + 2;   // inside the second cell's margin, no text
    QImage image = Grab();
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(image.pixelColor(x, Y(row) + 2), row % 2 ? QColor(240, 240, 255) : QColor(Qt::white)) << row;

    CMyListCtrl::Colours colours = table->GetColours();
    colours.oddBack = {0x80, 0x80, 0x80};
    table->SetColours(colours);
    image = Grab();
    EXPECT_EQ(image.pixelColor(x, Y(3) + 2), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(x, Y(4) + 2), QColor(Qt::white));
}

TEST_F(TableTest, AFailedRowIsRedAndPaleRedWhenSelectedAndADoneSelectedRowIsWhiteOnHighlight)
{
    table->SetRowSelectedFocused(0);
    QImage image = Grab();
    ASSERT_EQ(table->CellText(7, 18), "Ошибка");
    EXPECT_GT(RedPixels(image, 7), 50);
    EXPECT_EQ(RedPixels(image, 6), 0);
    const QColor highlight = table->palette().color(QPalette::Active, QPalette::Highlight);
    const int x = CMyListCtrl::kColumnWidths[0] + 2;
    EXPECT_EQ(image.pixelColor(x, Y(0) + 2), highlight);
    int white = 0;
    for (int y = Y(0); y < Y(1); ++y)
        for (int xx = 0; xx < 1100; ++xx) white += image.pixelColor(xx, y).lightness() > 220;
    EXPECT_GT(white, 50);

    // Selected, the failed row's text reads on the highlight: pale red, far lighter than its ground.
    table->SetRowSelectedFocused(7);
    image = Grab();
    EXPECT_EQ(image.pixelColor(x, Y(7) + 2), highlight);
    EXPECT_EQ(RedPixels(image, 7), 0);
    int paleRed = 0;
    for (int y = Y(7); y < Y(8); ++y)
        for (int xx = 0; xx < 1100; ++xx) {
            const QColor c = image.pixelColor(xx, y);
            paleRed += c.red() > 235 && c.green() > 150 && c.green() < 215 && c.blue() > 150 && c.blue() < 215;
        }
    EXPECT_GT(paleRed, 50);
    EXPECT_GT(QColor(255, 200, 200).lightness() - highlight.lightness(), 80);
}

// A done section that misses a rule of the reinforcement check keeps "Выполнен", its status cell
// in amber and nothing else of its row; the findings are the cell's tooltip. The sample's done
// sections all have short free ends; section 8 failed and stays red.
TEST_F(TableTest, ADoneSectionWithRemarksHasAnAmberStatusAndItsFindingsAsTooltip)
{
    table->SetSelectionMark(-1);
    const QImage image = Grab();
    int statusLeft = 0;
    for (int c = 0; c < CMyListCtrl::kStatusColumn; ++c) statusLeft += CMyListCtrl::kColumnWidths[c];
    auto amber = [&](int row, int from, int to) {
        int n = 0;
        for (int y = Y(row); y < Y(row + 1); ++y)
            for (int x = from; x < to; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() > 90 && c.green() < 170 && c.blue() < 60) ++n;
            }
        return n;
    };
    ASSERT_EQ(table->CellText(0, CMyListCtrl::kStatusColumn), "Выполнен");
    EXPECT_TRUE(table->HasRemarks(0));
    EXPECT_GT(amber(0, statusLeft, 1124), 20);
    EXPECT_EQ(amber(0, 0, statusLeft), 0) << "only the status cell";
    EXPECT_FALSE(table->HasRemarks(7)) << "a failed section is red, not amber";
    EXPECT_EQ(amber(7, statusLeft, 1124), 0);
    EXPECT_GT(RedPixels(image, 7), 50);

    const std::string tip = table->StatusToolTip(0).toStdString();
    EXPECT_EQ(tip.rfind("нахлестка нижних стержней Ø16: выпуски X 25 и Y 25 мм", 0), 0u) << tip;
    EXPECT_NE(tip.find("\nзащитный слой сверху"), std::string::npos) << "one finding a line";
    EXPECT_TRUE(table->StatusToolTip(7).isEmpty());

    // Hovering the status cell shows it; the cell to its left and a failed row's status show nothing.
    auto hover = [&](int x, int row) {
        const QPoint local(x, Y(row) + 5);
        QHelpEvent event(QEvent::ToolTip, local, table->viewport()->mapToGlobal(local));
        QApplication::sendEvent(table->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(hover(statusLeft - 10, 0), "");
    EXPECT_EQ(hover(statusLeft + 10, 7), "");
    EXPECT_EQ(hover(statusLeft + 10, 0), tip);
}

// The example a new user opens meets the check in all but two sections, whose geometry cannot.
TEST_F(TableTest, TheExampleShowsRemarksOnlyWhereItsGeometryFallsShort)
{
    Project example;
    ASSERT_EQ(OpenProjectFromPath(example, DUNMALET_SOURCE_DIR "/examples/example.dml"), OpenOutcome::Read);
    CMyListCtrl exampleTable(example, owner, host.get());
    exampleTable.RefillAll();
    std::vector<bool> remarks;
    for (int row = 0; row < exampleTable.RowCount(); ++row) remarks.push_back(exampleTable.HasRemarks(row));
    EXPECT_EQ(remarks, (std::vector<bool>{false, false, false, false, false, false, true, true}));
    EXPECT_EQ(exampleTable.RemarkCount(), 2);
}

TEST_F(TableTest, TooLongTextsEndInDotsWithoutBreakingACharacter)
{
    // A recording surface advances 10 units per character.
    gfx::RecordingSurface s(10);
    CMyListCtrl::RowTexts texts;
    texts[0] = "12345";          // first column: 31 wide, margin 4
    texts[1] = "многопрол.";     // 78 wide, margin 12
    texts[2] = "1234";           // fits: 40 + 12 <= 60
    std::string buffer;
    CMyListCtrl::DrawRow(s, texts, {0, {0, 0, 1107, 17}, false, false}, {}, buffer);
    std::vector<std::string> drawn;
    for (const gfx::DrawCall* c : s.Of(gfx::DrawCall::Op::DrawTextInRect)) drawn.push_back(c->text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"1...", "мно...", "1234"}));
    // Empty cells draw neither text nor separator: one line for column 0 and one per non-empty cell.
    // The cells follow the first column's 31-pixel area, so each sits one pixel left of its column.
    std::vector<int> lineX;
    for (const auto& [from, to] : s.Lines()) lineX.push_back(to.x);
    EXPECT_EQ(lineX, (std::vector<int>{31, 108, 168}));
    const auto rects = s.Of(gfx::DrawCall::Op::DrawTextInRect);
    EXPECT_EQ(rects[0]->rect, (gfx::Rect{2, 0, 29, 17}));
    EXPECT_EQ(rects[1]->rect, (gfx::Rect{37, 0, 103, 17}));
    EXPECT_EQ(rects[2]->rect, (gfx::Rect{115, 0, 163, 17}));
}

TEST_F(TableTest, AShortenedTextIsLeftAlignedInARightAlignedColumn)
{
    Section& s = *project.SectionAt(0);
    s.pileLoad = 123456789.5;   // "123456789.5" cannot fit 60 pixels
    table->FillRow(0);
    table->SetSelectionMark(-1);
    const QImage image = Grab();
    auto firstInk = [&](int column) {
        int left = 0;
        for (int c = 0; c < column; ++c) left += CMyListCtrl::kColumnWidths[c];
        for (int x = left + 1; x < left + CMyListCtrl::kColumnWidths[column] - 2; ++x)
            for (int y = Y(0) + 3; y < Y(1) - 3; ++y)
                if (image.pixelColor(x, y).lightness() < 100) return x - left;
        return -1;
    };
    EXPECT_TRUE(table->CellText(0, 14) == "123456789.5");
    EXPECT_LE(firstInk(14), 9);    // left-aligned after the 6-pixel inset
    EXPECT_GT(firstInk(15), 20);   // "90.0" stays right-aligned
}

TEST_F(TableTest, ALeftClickBelowTheLastRowClearsTheSelection)
{
    table->SetRowSelectedFocused(2);
    Click(Qt::LeftButton, Y(8) + 5);
    EXPECT_EQ(table->SelectionMark(), -1);
    Grab();
    EXPECT_EQ(owner.lastRepaintMark, -1);

    Click(Qt::LeftButton, Y(3) + 5);
    EXPECT_EQ(table->SelectionMark(), 3);
    EXPECT_EQ(table->FocusedRow(), 3);
}

TEST_F(TableTest, DoubleClickEditsAndBelowTheLastRowEditsNothing)
{
    Click(Qt::LeftButton, Y(8) + 5);
    Click(Qt::LeftButton, Y(8) + 5, QEvent::MouseButtonDblClick);
    Click(Qt::LeftButton, Y(1) + 5);
    Click(Qt::LeftButton, Y(1) + 5, QEvent::MouseButtonDblClick);
    EXPECT_EQ(owner.calls, (std::vector<std::pair<std::string, int>>{{"edit", -1}, {"edit", 1}}));
}

TEST_F(TableTest, ARightClickBelowTheLastRowOffersOnlyAdd)
{
    table->SetRowSelectedFocused(2);
    Click(Qt::RightButton, Y(8) + 5);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.enabled, (std::vector<bool>{true, false, false, false, false, false, false, true, true}));
    EXPECT_EQ(table->SelectionMark(), -1);
    EXPECT_TRUE(owner.calls.empty());
    // The selection was dropped, so the focus goes to the main window, as with a left click there.
    EXPECT_NE(host->focusWidget(), table);
}

TEST_F(TableTest, ARightClickOnARowSelectsItAndRunsTheChosenCommand)
{
    choose = 3;   // "Удалить сечение"
    Click(Qt::RightButton, Y(4) + 5);
    EXPECT_EQ(seen.enabled, std::vector<bool>(9, true));
    EXPECT_EQ(owner.calls, (std::vector<std::pair<std::string, int>>{{"delete", 4}}));
    EXPECT_EQ(seen.pos, table->viewport()->mapToGlobal(QPoint(200, Y(4) + 5)));
}

// Copying works on the selected row or on every row, pasting anywhere: both stay enabled.
TEST_F(TableTest, TheClipboardItemsRunWithAndWithoutASelection)
{
    choose = 7;   // "Копировать в буфер"
    Click(Qt::RightButton, Y(2) + 5);
    choose = 8;   // "Вставить из буфера"
    Click(Qt::RightButton, Y(8) + 5);
    EXPECT_EQ(owner.calls, (std::vector<std::pair<std::string, int>>{{"copy to clipboard", 2}, {"paste", -1}}));
}

TEST_F(TableTest, TheContextKeyShowsTheMenuBelowTheSelectedRow)
{
    table->setGeometry(0, 0, 1124, 4 * table->RowHeight());
    table->verticalScrollBar()->setValue(1);
    table->SetSelectionMark(3);
    ASSERT_EQ(table->TopIndex(), 1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(table, &key);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.pos, table->mapToGlobal(QPoint(0, 3 * table->RowHeight())));
    EXPECT_EQ(seen.enabled, std::vector<bool>(9, true));

    table->SetSelectionMark(-1);
    QApplication::sendEvent(table, &key);
    EXPECT_EQ(seen.enabled, (std::vector<bool>{true, false, false, false, false, false, false, true, true}));
}

TEST_F(TableTest, ArrowKeysMoveTheSelection)
{
    table->SetRowSelectedFocused(6);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(table, &down);
    QApplication::sendEvent(table, &down);
    EXPECT_EQ(table->SelectionMark(), 7);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(table, &home);
    EXPECT_EQ(table->SelectionMark(), 0);
}
