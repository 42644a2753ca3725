#pragma once

#include <QAbstractScrollArea>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/Surface.h"

namespace dunmalet {
class Progress;
class Project;
struct Section;
}  // namespace dunmalet
class QAction;
class QMenu;

// What the section table calls in its parent window: the section commands of its context menu and
// double click, and the command state after each repaint.
class ListOwner {
public:
    virtual ~ListOwner() = default;
    virtual void OnAddSection() = 0;
    virtual void OnEditSection() = 0;
    virtual void OnCopySection() = 0;
    virtual void OnDeleteSection() = 0;
    virtual void OnShowResults() = 0;
    virtual void OnShowScheme() = 0;
    virtual void OnPrintCalculation() = 0;
    // The selected row, or every row, to the clipboard; rows from the clipboard appended.
    virtual void OnCopyToClipboard() = 0;
    virtual void OnPasteFromClipboard() = 0;
    // After every repaint: -1 when no row carries the selection mark.
    virtual void OnTableRepainted(int selectionMark) = 0;
};

// Context menu commands of the table.
namespace listcmd {
constexpr int kAdd = 40047;
constexpr int kEdit = 40046;
constexpr int kCopy = 40049;
constexpr int kDelete = 40055;
constexpr int kResults = 40051;
constexpr int kScheme = 40077;
constexpr int kPrint = 40053;
constexpr int kCopyToClipboard = 40160;
constexpr int kPasteFromClipboard = 40161;
}  // namespace listcmd

// The section table: one owner-drawn row per section, 19 columns, no header of its own (the
// window's caption band stands above it). Only the rows in view are painted, so it stays smooth with
// many thousands of sections. It keeps the row texts and nothing else of the project.
class CMyListCtrl : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kColumnCount = 19;
    static constexpr int kStatusColumn = kColumnCount - 1;
    static constexpr int kControlId = 1003;
    static const std::array<int, kColumnCount> kColumnWidths;
    using RowTexts = std::array<std::string, kColumnCount>;

    struct Colours {
        gfx::Color evenBack = gfx::kWhite;
        gfx::Color oddBack{240, 240, 255};
        gfx::Color evenText = gfx::kBlack;
        gfx::Color oddText = gfx::kBlack;
    };

    CMyListCtrl(const dunmalet::Project& project, ListOwner& owner, QWidget* parent = nullptr);
    ~CMyListCtrl() override;

    void SetColours(const Colours& colours);
    const Colours& GetColours() const { return colours_; }

    // A row as the table shows it.
    struct Row {
        RowTexts texts;
        bool remarks = false;
    };

    // Row operations of the main window. Rows and sections are in the same order.
    void AppendRow();             // adds, fills from its section and scrolls it into view
    // For a command that appends sections and their rows together or not at all: the rows of
    // sections made aside, and room for them in the table (this may run out of memory, and shows
    // nothing); then, once the sections are in the project, the rows, which cannot fail. The last
    // is scrolled into view.
    std::vector<Row> PrepareRows(const std::vector<std::unique_ptr<dunmalet::Section>>& sections);
    void AppendPreparedRows(std::vector<Row> rows);
    void DeleteRow(int row);
    void FillRow(int row);
    void DeleteAllRows();
    // Fills every row anew from its section, reporting the rows made; false, with the old rows
    // still shown, when the progress asked to stop.
    bool RefillAll(dunmalet::Progress* progress = nullptr);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& CellText(int row, int column) const { return rows_[row].texts[column]; }
    // A done section that misses a rule of the reinforcement check: its status cell reads in amber,
    // with the findings as the cell's tooltip.
    bool HasRemarks(int row) const { return rows_[row].remarks; }
    int RemarkCount() const;                // the window's "Замечаний"
    QString StatusToolTip(int row) const;   // empty for a row without remarks

    // The selection mark names the selected row (-1: none); one row at most is selected.
    int SelectionMark() const { return selected_; }
    void SetSelectionMark(int row);
    // Gives a row the selected and focused states.
    void SetRowSelectedFocused(int row);
    int FocusedRow() const { return focused_; }

    int RowHeight() const { return rowHeight_; }
    int TopIndex() const;
    void ScrollToRow(int row);

    // Shows a menu at a screen point and returns the chosen action (nullptr when dismissed). Tests
    // replace it to read the menu's state and choose.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& screenPos)>;
    void SetMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }

    struct RowPaint {
        int index = 0;
        gfx::Rect bounds;          // all columns of the row, in viewport coordinates
        bool selected = false;
        bool focusRect = false;    // the focused row of a table that has the keyboard focus
        bool remarks = false;      // a done section with findings of the check
    };
    // One owner-drawn row: background by parity or highlight, red text for a failed section, an
    // amber status for a done one with remarks, texts shortened with "..." (then left-aligned), a
    // separator line after every cell.
    static void DrawRow(gfx::Surface& s, const RowTexts& texts, const RowPaint& p, const Colours& colours,
                        std::string& buffer);

    // The texts of one row as the table shows them.
    static RowTexts TextsOf(const dunmalet::Section& section);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    Row RowOf(const dunmalet::Section& section) const;
    int RowsFromTopToEnd() const;
    int RowAt(int y) const;
    void SelectAndFocus(int row);
    void ShowContextMenu(const QPoint& screenPos, bool selectionItemsEnabled);
    void UpdateScrollBars();

    const dunmalet::Project& project_;
    ListOwner& owner_;
    Colours colours_;
    std::vector<Row> rows_;
    int selected_ = -1;
    int focused_ = -1;
    int rowHeight_ = 17;
    int contentWidth_ = 0;
    QMenu* menu_ = nullptr;
    std::array<QAction*, 9> menuActions_{};
    MenuRunner menuRunner_;
    std::string shortened_;       // reused by every shortening of a cell text
};
