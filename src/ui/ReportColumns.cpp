#include "ui/ReportColumns.h"

#include <QFontMetricsF>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

// Space between the widest text of a column and the next column, as far as the width allows.
constexpr qreal kWidestGap = 12;
constexpr qreal kNarrowestGap = 2;

struct Row {
    QTextBlock block;
    QStringList cells;   // split at every tab; empty cells between consecutive tabs
    int value = -1;      // index of the value cell
    int unit = -1;       // index of the unit cell, or -1
};

Row Parse(const QTextBlock& block)
{
    Row row{block, block.text().split(QLatin1Char('\t')), -1, -1};
    for (int i = static_cast<int>(row.cells.size()) - 1; i >= 1; --i) {
        if (row.cells[i].isEmpty()) continue;
        if (row.value < 0) {
            row.value = i;
        } else {
            row.unit = i;
            break;
        }
    }
    return row;
}

}  // namespace

void AlignReportColumns(QTextDocument& document, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    QList<Row> rows;
    qreal captionWidth = 0;
    qreal unitWidth = 0;
    qreal valueWidth = 0;
    for (QTextBlock b = document.firstBlock().next(); b.isValid(); b = b.next()) {
        Row row = Parse(b);
        if (row.value < 0) continue;
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(row.cells[0]));
        if (row.unit >= 0) unitWidth = std::max(unitWidth, metrics.horizontalAdvance(row.cells[row.unit]));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(row.cells[row.value]));
        rows.push_back(row);
    }
    const qreal room = width - 2 * document.documentMargin() - captionWidth - unitWidth - valueWidth;
    const qreal gap = std::clamp(room / 2 - 1, kNarrowestGap, kWidestGap);
    const qreal unitColumn = captionWidth + gap;
    const qreal valueColumn = unitColumn + unitWidth + gap;

    for (const Row& row : rows) {
        QList<QTextOption::Tab> stops;
        qreal x = metrics.horizontalAdvance(row.cells[0]);
        // A tab before cell i moves to the column of that cell. The surplus tabs before it (empty
        // cells) get stops spread evenly on the way there, so that they take no room of their own.
        int surplus = 0;
        for (int i = 1; i < row.cells.size(); ++i) {
            if (i != row.unit && i != row.value) {
                ++surplus;
                continue;
            }
            const qreal column = i == row.unit ? unitColumn : valueColumn;
            for (int j = 1; j <= surplus; ++j)
                stops.push_back(QTextOption::Tab(x + (column - x) * j / (surplus + 1), QTextOption::LeftTab));
            stops.push_back(QTextOption::Tab(column, QTextOption::LeftTab));
            surplus = 0;
            x = column + metrics.horizontalAdvance(row.cells[i]);
        }
        QTextBlockFormat format = row.block.blockFormat();
        format.setTabPositions(stops);
        QTextCursor(row.block).setBlockFormat(format);
    }
}
