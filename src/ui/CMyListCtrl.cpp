/*
 * Shows the sections as a table painted by hand, one cached row of texts per section, and turns
 * mouse, keyboard and menu input into calls on its owner. Row numbers are section positions in the
 * project, so the caller must keep both in step and refill a row after its section changes;
 * painting reads the cache alone. Selection and focus are two separate row numbers, with -1 for
 * none. The vertical scroll bar counts rows, the horizontal one pixels. Methods that change rows
 * also adjust the scroll range or ask for a repaint.
 */
#include "ui/CMyListCtrl.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

#include "calc/ReinforcementCheck.h"
#include "calc/ReinforcementCheckReport.h"
#include "model/NumberFormat.h"
#include "model/Progress.h"
#include "model/Project.h"
#include "model/Section.h"
#include "model/SectionFields.h"
#include "platform/QtSurface.h"

using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::Section;
namespace sectionfields = dunmalet::sectionfields;

// Widths in pixels, in the order of the input fields with the status last; together they make
// 1107.
const std::array<int, CMyListCtrl::kColumnCount> CMyListCtrl::kColumnWidths = {
    32, 78, 60, 60, 50, 80, 65, 45, 53, 55, 48, 47, 42, 43, 60, 65, 70, 77, 77};

namespace {

// Both the text shown and the mark by which DrawRow recognises a failed row.
constexpr std::string_view kFailed = "Ошибка";
constexpr std::string_view kEllipsis = "...";
constexpr gfx::Color kRed{255, 0, 0};
// A done section that misses a rule of the check: readable on white and on the highlight.
constexpr gfx::Color kAmber{220, 130, 0};
// Pure red is lost on the blue of a selection: a failed row there is a pale red that reads.
constexpr gfx::Color kRedOnHighlight{255, 200, 200};
// The list font of an 8-point interface: a 13-unit cell in rows of 17.
constexpr gfx::Font kRowFont{"Arial", 13, 400};
constexpr int kRowHeight = 17;

// Length in bytes of the UTF-8 character that ends at the end of the text.
size_t LastCharLength(std::string_view text)
{
    // Steps back over continuation bytes, those of the form 10xxxxxx. A Cyrillic letter such as
    // "а" (D0 B0) gives 2, a digit 1. The text must not be empty: the result would still be 1.
    size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Counts the bytes that start a character: "Ошибка" has 12 bytes and gives 6.
size_t CharCount(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The text as it fits into a width with a margin: unchanged when it fits, otherwise cut from the end
// (never below one character) and followed by "...". Returns whether it had to be cut.
bool Shorten(gfx::Surface& s, std::string_view text, int width, int margin, std::string& out)
{
    out.assign(text);
    if (s.TextWidth(out) + margin <= width) return false;
    const int ellipsis = s.TextWidth(kEllipsis);
    // The dots take their share of the width: with a cell of 60, a margin of 12 and dots 9 wide,
    // characters are dropped until the text is at most 39 wide. Whole characters go, so the UTF-8
    // stays valid.
    while (CharCount(out) > 1 && s.TextWidth(out) + ellipsis + margin > width)
        out.resize(out.size() - LastCharLength(out));
    out.append(kEllipsis);
    return true;
}

}  // namespace

// Paints one row from its cached texts alone. The text colour is settled in steps, later ones
// winning: the stripe's colour, white on a selection, red for a failed row, and amber for the
// status cell of a row with remarks. The surface gets its former colours back at the end, so rows
// do not affect each other.
void CMyListCtrl::DrawRow(gfx::Surface& s, const RowTexts& texts, const RowPaint& p, const Colours& colours,
                          std::string& buffer)
{
    // The stripe follows the row's number, not its place on the screen, so a row keeps its colour
    // while scrolling.
    const bool even = p.index % 2 == 0;
    const gfx::Color back = even ? colours.evenBack : colours.oddBack;
    gfx::Color text = even ? colours.evenText : colours.oddText;
    const gfx::Rect fill = p.bounds;

    gfx::Color cellBack = back;
    if (p.selected) {
        cellBack = s.HighlightColor();
        text = gfx::kWhite;
    }
    const gfx::Color oldBack = s.SetBackgroundColor(cellBack);
    s.FillRect(fill, {gfx::BrushStyle::Solid, cellBack});
    // Comes after the selection has set white, so a failed row can still be told apart when
    // selected.
    if (texts[CMyListCtrl::kColumnCount - 1] == kFailed) text = p.selected ? kRedOnHighlight : kRed;
    const gfx::Color oldText = s.SetTextColor(text);

    // The first column is always left-aligned and has a narrower margin.
    gfx::Rect area{p.bounds.left, p.bounds.top, p.bounds.left + CMyListCtrl::kColumnWidths[0] - 1,
                   p.bounds.bottom};
    // The margin of 4 is the inset of 2 on both sides used for drawing; the 6 and 12 of the other
    // columns belong together in the same way.
    Shorten(s, texts[0], area.Width(), 4, buffer);
    s.DrawTextInRect({area.left + 2, area.top, area.right - 2, area.bottom}, buffer, gfx::TextAlign::Left);
    s.MoveTo(area.right, p.bounds.top);
    s.LineTo(area.right, p.bounds.bottom);

    // Each cell starts where the previous one ended, the first column's inset included.
    int left = area.right;
    for (int c = 1; c < CMyListCtrl::kColumnCount; ++c) {
        const gfx::Rect cell{left, p.bounds.top, left + CMyListCtrl::kColumnWidths[c], p.bounds.bottom};
        left = cell.right;
        // An empty cell gets neither text nor separator. The left edge has already moved on, so
        // the cells after it keep their places.
        if (texts[c].empty()) continue;
        // The amber is not taken back inside the loop. That suits the status, which is the last
        // text of a row.
        if (c == CMyListCtrl::kStatusColumn && p.remarks && texts[c] != kFailed) s.SetTextColor(kAmber);
        // A whole text is aligned right, so numbers line up; a cut one is aligned left.
        const bool cut = Shorten(s, texts[c], cell.Width(), 12, buffer);
        s.DrawTextInRect({cell.left + 6, cell.top, cell.right - 6, cell.bottom}, buffer,
                         cut ? gfx::TextAlign::Left : gfx::TextAlign::Right);
        s.MoveTo(cell.right - 1, p.bounds.top);
        s.LineTo(cell.right - 1, p.bounds.bottom);
    }

    // Drawn last, over the fill, texts and separators.
    if (p.focusRect) s.FocusRect(fill);
    s.SetTextColor(oldText);
    s.SetBackgroundColor(oldBack);
}

// The project and the owner are kept by reference and must outlive the table.
CMyListCtrl::CMyListCtrl(const Project& project, ListOwner& owner, QWidget* parent)
    : QAbstractScrollArea(parent), project_(project), owner_(owner)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Every right click reaches mousePressEvent; the table shows its own menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setAutoFillBackground(false);
    // Qt then erases nothing before a paint, so paintEvent has to cover the whole viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // One step is one row here, since the bar's value is the number of the top row; the horizontal
    // step is 20 pixels.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int w : kColumnWidths) contentWidth_ += w;
    rowHeight_ = kRowHeight;

    menu_ = new QMenu(this);
    // The order matters: ShowContextMenu enables and disables items 1 to 6 by position. A new
    // entry among them, or before them, means changing that range.
    const std::pair<const char*, int> items[] = {
        {"Добавить сечение", listcmd::kAdd},     {"Изменить сечение", listcmd::kEdit},
        {"Копировать сечение", listcmd::kCopy},  {"Удалить сечение", listcmd::kDelete},
        {"Результат расчета", listcmd::kResults}, {"Схемы", listcmd::kScheme},
        {"Печать расчета", listcmd::kPrint},
        {"Копировать в буфер", listcmd::kCopyToClipboard}, {"Вставить из буфера", listcmd::kPasteFromClipboard}};
    for (size_t i = 0; i < menuActions_.size(); ++i) {
        menuActions_[i] = menu_->addAction(QString::fromUtf8(items[i].first));
        // The command travels with the action, so carrying it out depends neither on position nor
        // on text.
        menuActions_[i]->setData(items[i].second);
    }
    // The menu is opened through a stored callable that yields the chosen action, or null when the
    // menu is dismissed.
    menuRunner_ = [](QMenu& menu, const QPoint& pos) { return menu.exec(pos); };
    UpdateScrollBars();
}

CMyListCtrl::~CMyListCtrl() = default;

void CMyListCtrl::SetColours(const Colours& colours)
{
    colours_ = colours;
    viewport()->update();
}

CMyListCtrl::RowTexts CMyListCtrl::TextsOf(const Section& s)
{
    // One column per input field and one for the status. A field added to the table without a
    // column stops the build here instead of writing past the array.
    static_assert(sectionfields::kInputCount + 1 == kColumnCount);
    RowTexts texts;
    size_t column = 0;
    for (const sectionfields::Field& f : sectionfields::InputFields()) texts[column++] = sectionfields::TableText(f, s);
    texts[column] = s.IsDone() ? "Выполнен" : std::string(kFailed);
    return texts;
}

CMyListCtrl::Row CMyListCtrl::RowOf(const Section& s) const
{
    // The row keeps just the verdict, so the texts of the rules are left out; the tooltip runs the
    // check again with them.
    const dunmalet::ReinforcementCheck c = dunmalet::CheckReinforcement(project_, s, dunmalet::RuleTexts::Skipped);
    // A section that was not calculated gets no remark, whatever else the check says.
    return {TextsOf(s), c.calculated && !c.Ok()};
}

int CMyListCtrl::RemarkCount() const
{
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.remarks; }));
}

QString CMyListCtrl::StatusToolTip(int row) const
{
    // Out-of-range rows, rows without remarks and positions with no section all end in an empty
    // tip. The cached flag is tested first, so the check is not repeated for rows without remarks.
    const Section* section = row >= 0 && row < RowCount() && rows_[row].remarks ? project_.SectionAt(row) : nullptr;
    if (!section) return {};
    std::string tip;
    for (const std::string& t : dunmalet::RemarkTexts(dunmalet::CheckReinforcement(project_, *section)))
        tip += (tip.empty() ? "" : "\n") + t;
    return QString::fromStdString(tip);
}

// The section must already be in the project, since the new row is filled from the section at its
// position; with none there the row stays blank. The scroll range is widened before scrolling,
// because a scroll bar limits its value to its range.
void CMyListCtrl::AppendRow()
{
    rows_.emplace_back();
    FillRow(RowCount() - 1);
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    ScrollToRow(RowCount() - 1);
    viewport()->update();
}

// Does the part of adding rows that may run out of memory, without changing what is shown. The
// sections are passed in and so need not be in the project yet.
std::vector<CMyListCtrl::Row> CMyListCtrl::PrepareRows(const std::vector<std::unique_ptr<Section>>& sections)
{
    std::vector<Row> rows;
    rows.reserve(sections.size());
    for (const auto& s : sections) rows.push_back(RowOf(*s));
    // Room for the new rows is reserved here, so AppendPreparedRows can move them in without
    // allocating, provided no other rows are added in between.
    rows_.reserve(rows_.size() + rows.size());
    return rows;
}

void CMyListCtrl::AppendPreparedRows(std::vector<Row> rows)
{
    for (Row& r : rows) rows_.push_back(std::move(r));
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    ScrollToRow(RowCount() - 1);
    viewport()->update();
}

// Keeps the marks on the same sections: with row 5 selected, deleting row 2 moves the mark to 4.
// Deleting the marked row itself leaves no mark, and a row out of range changes nothing.
void CMyListCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount()) return;
    rows_.erase(rows_.begin() + row);
    if (selected_ == row) selected_ = -1;
    else if (selected_ > row) --selected_;
    if (focused_ == row) focused_ = -1;
    else if (focused_ > row) --focused_;
    UpdateScrollBars();
    viewport()->update();
}

void CMyListCtrl::FillRow(int row)
{
    if (row < 0 || row >= RowCount()) return;
    const Section* section = project_.SectionAt(row);
    rows_[row] = section ? RowOf(*section) : Row{};
    viewport()->update();
}

void CMyListCtrl::DeleteAllRows()
{
    rows_.clear();
    selected_ = focused_ = -1;
    UpdateScrollBars();
    viewport()->update();
}

bool CMyListCtrl::RefillAll(Progress* progress)
{
    // The new rows are made aside: running out of memory on the way, or a stop, leaves the old ones
    // shown.
    std::vector<Row> rows;
    const auto& sections = project_.Sections();
    const std::size_t total = sections.size();
    rows.reserve(total);
    for (const auto& s : sections) {
        rows.push_back(RowOf(*s));
        // A stop returns before the old rows are touched, so the table, its selection and its
        // scroll position stay as they were.
        if (!dunmalet::AdvanceNowAndThen(progress, rows.size(), total)) return false;
    }
    // This also drops selection and focus, so a caller that wants a row marked after a refill has
    // to set it again.
    DeleteAllRows();
    rows_.swap(rows);
    UpdateScrollBars();
    viewport()->update();
    return true;
}

// Moves the selection alone; the focused row and the scroll position stay. A row out of range
// clears the selection, whereas SetRowSelectedFocused ignores it.
void CMyListCtrl::SetSelectionMark(int row)
{
    selected_ = row >= 0 && row < RowCount() ? row : -1;
    viewport()->update();
}

void CMyListCtrl::SetRowSelectedFocused(int row)
{
    if (row < 0 || row >= RowCount()) return;
    SelectAndFocus(row);
}

void CMyListCtrl::SelectAndFocus(int row)
{
    selected_ = row;
    focused_ = row;
    if (row >= 0) ScrollToRow(row);
    viewport()->update();
}

int CMyListCtrl::TopIndex() const { return verticalScrollBar()->value(); }

int CMyListCtrl::RowsFromTopToEnd() const { return RowCount() - TopIndex(); }

int CMyListCtrl::RowAt(int y) const
{
    // Needed because integer division rounds towards zero: -5 / 17 is 0 and would name the top
    // row. Otherwise, with row 10 on top, y = 40 gives 10 + 2 = 12.
    if (y < 0) return -1;
    const int row = TopIndex() + y / rowHeight_;
    return row < RowCount() ? row : -1;
}

// Scrolls no further than needed. With 10 rows visible from row 0, asking for row 12 puts row 3 on
// top; a row already in view moves nothing. On an empty table the callers pass -1, which the
// scroll bar limits to 0.
void CMyListCtrl::ScrollToRow(int row)
{
    // Counts whole rows, and at least one even when the viewport is lower than a row.
    const int visible = std::max(1, viewport()->height() / rowHeight_);
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value()) bar->setValue(row);
    else if (row >= bar->value() + visible) bar->setValue(row - visible + 1);
}

void CMyListCtrl::UpdateScrollBars()
{
    const int visible = std::max(1, viewport()->height() / rowHeight_);
    // 25 rows with 10 visible give a range of 0 to 15, so the last page is full. Must run after
    // the row count or the viewport size changes.
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth_ - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void CMyListCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, Qt::white);
    {
        // The surface lives in its own block, so it is gone before the painter it draws with is
        // ended.
        QtSurface surface(painter, palette());
        surface.SelectFont(kRowFont);
        const int left = -horizontalScrollBar()->value();
        const int top = TopIndex();
        // The extra row is the one partly visible at the bottom: a height of 180 holds 10 whole
        // rows of 17, and 11 are drawn.
        const int last = std::min(RowCount(), top + area.height() / rowHeight_ + 1);
        for (int row = top; row < last; ++row) {
            RowPaint p;
            p.index = row;
            const int y = (row - top) * rowHeight_;
            p.bounds = {left, y, left + contentWidth_, y + rowHeight_};
            p.selected = row == selected_;
            p.focusRect = row == focused_ && hasFocus();
            p.remarks = rows_[row].remarks;
            DrawRow(surface, rows_[row].texts, p, colours_, shortened_);
        }
    }
    painter.end();
    // Comes with each repaint, scrolling and focus changes included, once the painter is closed.
    // An owner that answers by changing the table here would schedule another repaint.
    owner_.OnTableRepainted(selected_);
}

bool CMyListCtrl::viewportEvent(QEvent* event)
{
    // Everything but tooltips goes to the base class, which passes the viewport's mouse and paint
    // events to the handlers of this class.
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    // The findings of the check over the status cell of a section that has them.
    const QPoint pos = static_cast<QHelpEvent*>(event)->pos();
    // The column's left edge moves with horizontal scrolling, so it is worked out anew for each
    // tooltip.
    int left = -horizontalScrollBar()->value();
    for (int c = 0; c < kStatusColumn; ++c) left += kColumnWidths[c];
    const QString tip = pos.x() >= left && pos.x() < left + kColumnWidths[kStatusColumn] ? StatusToolTip(RowAt(pos.y()))
                                                                                         : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, viewport());
    }
    return true;
}

void CMyListCtrl::mousePressEvent(QMouseEvent* event)
{
    const int y = event->position().toPoint().y();
    const int h = rowHeight_;
    const int n = RowsFromTopToEnd();
    if (event->button() == Qt::LeftButton) {
        // Below the last row the table gives up both selection and focus. With three rows from the
        // top that means y above 51; at exactly 51 RowAt finds no row, so the selection goes but
        // the focus stays.
        if (y > h * n) {
            SetSelectionMark(-1);
            clearFocus();
            window()->setFocus();
            return;
        }
        setFocus(Qt::MouseFocusReason);
        const int row = RowAt(y);
        if (row >= 0) SelectAndFocus(row);
        else SetSelectionMark(-1);
        return;
    }
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        const int row = RowAt(y);
        // Below the rows the selection is kept here and dropped by the rule that follows.
        if (row >= 0) SelectAndFocus(row);
        bool enable = true;
        // The commands for a section are offered when the click leaves a row selected. The
        // selection is dropped before the menu opens, so the menu and the table agree.
        if (selected_ < 0) {
            enable = false;
        } else if (y >= h * n) {
            enable = false;
            SetSelectionMark(-1);
            clearFocus();
            window()->setFocus();
        }
        ShowContextMenu(event->globalPosition().toPoint(), enable);
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CMyListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The owner is called wherever the click falls, also below the rows; the first press of the
    // pair has by then set or cleared the selection.
    if (event->button() == Qt::LeftButton) owner_.OnEditSection();
}

void CMyListCtrl::ShowContextMenu(const QPoint& screenPos, bool selectionItemsEnabled)
{
    // The six items after "Добавить сечение" act on the selected row; the clipboard items on the table.
    for (size_t i = 1; i <= 6; ++i) menuActions_[i]->setEnabled(selectionItemsEnabled);
    QAction* chosen = menuRunner_(*menu_, screenPos);
    // A null action means the menu was dismissed. A disabled one is refused too, so the owner gets
    // no section command that the menu had switched off.
    if (!chosen || !chosen->isEnabled()) return;
    switch (chosen->data().toInt()) {
    case listcmd::kAdd: owner_.OnAddSection(); break;
    case listcmd::kEdit: owner_.OnEditSection(); break;
    case listcmd::kCopy: owner_.OnCopySection(); break;
    case listcmd::kDelete: owner_.OnDeleteSection(); break;
    case listcmd::kResults: owner_.OnShowResults(); break;
    case listcmd::kScheme: owner_.OnShowScheme(); break;
    case listcmd::kPrint: owner_.OnPrintCalculation(); break;
    case listcmd::kCopyToClipboard: owner_.OnCopyToClipboard(); break;
    case listcmd::kPasteFromClipboard: owner_.OnPasteFromClipboard(); break;
    default: break;
    }
}

void CMyListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Menu) {
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        // The menu opens at the lower edge of the selected row: row 4 with row 2 on top gives 3
        // rows, or 51 pixels, below the table's top.
        const int y = origin.y() + (selected_ - TopIndex() + 1) * rowHeight_;
        ShowContextMenu(QPoint(origin.x(), y), selected_ >= 0);
    }
    if (RowCount() == 0) return;
    const int visible = std::max(1, viewport()->height() / rowHeight_);
    // Movement starts from the focused row and falls back on the selected one; with neither, the
    // up and down arrows go to the first row.
    const int current = focused_ >= 0 ? focused_ : selected_;
    // A negative target means the key moves nothing, and the event is then passed on as ignored.
    int target = -2;
    switch (event->key()) {
    case Qt::Key_Up: target = current < 0 ? 0 : std::max(0, current - 1); break;
    case Qt::Key_Down: target = current < 0 ? 0 : std::min(RowCount() - 1, current + 1); break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = RowCount() - 1; break;
    // A page keeps one row of overlap: with 10 visible, row 20 goes to 11 here and to 29 with
    // PageDown.
    case Qt::Key_PageUp: target = std::max(0, (current < 0 ? 0 : current) - visible + 1); break;
    case Qt::Key_PageDown: target = std::min(RowCount() - 1, (current < 0 ? 0 : current) + visible - 1); break;
    // Selects the focused row, which can be unselected because SetSelectionMark moves the
    // selection without the focus.
    case Qt::Key_Space: if (focused_ >= 0) target = focused_; break;
    default: break;
    }
    if (target >= 0) SelectAndFocus(target);
    else event->ignore();
}

void CMyListCtrl::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus rectangle depends on hasFocus, so gaining or losing focus needs a repaint.
    viewport()->update();
}

void CMyListCtrl::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void CMyListCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// The vertical value counts rows, so the distances passed in are not pixels by which the picture
// could be shifted; the whole viewport is painted again.
void CMyListCtrl::scrollContentsBy(int, int) { viewport()->update(); }
