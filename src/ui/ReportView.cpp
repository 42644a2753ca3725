/*
 * Builds the text view and the two buttons of a report dialog, and fills the view from three UTF-8
 * pieces. ReportFont supplies the widget's font, the document's default and the format of the
 * inserted text, so lead and body look the same wherever the font is taken from. Create and
 * AddPrintAndOk must be given the same Layout, or the buttons no longer line up with the view.
 * Fill inserts at the start of the document and removes nothing, so it is meant for a view that is
 * still empty.
 */
#include "ui/ReportView.h"

#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/DialogControls.h"
#include "ui/DialogUnits.h"

namespace reportview {

namespace {

// A rich-text control without tab stops of its own puts them every half inch.
constexpr double kDefaultTabStopInches = 0.5;

// A positive font height is the height of the character cell; Arial's em is 2048 of its 2288 units.
constexpr double kReportCellHeight = 15;
// Turns a cell height into the em size that setPixelSize expects: 15 × 2048 / 2288 = 13.43, which
// ReportFont rounds to 13 pixels.
constexpr double kArialEmPerCell = 2048.0 / 2288.0;

QTextCharFormat HeadingFormat(const QFont& reportFont)
{
    QTextCharFormat f;
    f.setFontFamilies(reportFont.families());
    f.setFontWeight(QFont::Bold);
    f.setFontPointSize(12.5);
    f.setForeground(QColor(0, 0, 255));
    return f;
}

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QFont ReportFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(kReportCellHeight * kArialEmPerCell + 0.5));
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    return f;
}

QTextEdit* Create(QWidget* dialog, Layout layout)
{
    auto* view = new QTextEdit(dialog);
    view->setObjectName(QStringLiteral("report"));
    view->setReadOnly(true);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In dialog units the view ends at 7 + 216 = 223 and the buttons begin at ButtonTop() = 226,
    // which leaves 3 units between them.
    du::Place(view, 7, 7, layout.ViewWidth(), layout.viewHeight);
    const QFont font = ReportFont();
    view->document()->setDefaultFont(font);
    view->setFont(font);
    // The distance is in pixels, so it follows the view's resolution: 48 at 96 dots per inch.
    view->setTabStopDistance(kDefaultTabStopInches * view->logicalDpiX());
    return view;
}

void Fill(QTextEdit* view, std::string_view lead, std::string_view heading, std::string_view body)
{
    QTextCharFormat plain;
    plain.setFont(ReportFont());
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(FromUtf8(lead), plain);
    cursor.insertText(FromUtf8(heading), HeadingFormat(ReportFont()));
    cursor.insertText(FromUtf8(body), plain);
    view->moveCursor(QTextCursor::Start);
}

void AddPrintAndOk(QDialog* dialog, std::function<void()> print, Layout layout)
{
    // At the default width of 340 this button spans 202 to 252 and "ОК" spans 283 to 333, where
    // the view's right edge also lies.
    QPushButton* printButton = controls::Button(dialog, QStringLiteral("Печать"), layout.dialogWidth - 138, layout.ButtonTop(), 50, 14);
    QPushButton* ok = controls::Button(dialog, QStringLiteral("ОК"), layout.dialogWidth - 57, layout.ButtonTop(), 50, 14);
    ok->setDefault(true);
    // With the dialog as context the connection ends when the dialog is destroyed. An empty
    // `print` makes the click do nothing.
    QObject::connect(printButton, &QPushButton::clicked, dialog, [print = std::move(print)] {
        if (print) print();
    });
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

}  // namespace reportview
