#include "ui/CResultDlg.h"

#include <QFont>
#include <QPushButton>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "model/ResultReport.h"
#include "model/Section.h"
#include "ui/DialogControls.h"
#include "ui/DialogUnits.h"
#include "ui/ReportColumns.h"

namespace {

// A rich-text control without tab stops of its own puts them every half inch.
constexpr double kDefaultTabStopInches = 0.5;

// A positive font height is the height of the character cell; Arial's em is 2048 of its 2288 units.
constexpr double kReportCellHeight = 15;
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

}  // namespace

QFont CResultDlg::ReportFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(kReportCellHeight * kArialEmPerCell + 0.5));
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    return f;
}

CResultDlg::CResultDlg(const Section& section, std::function<void()> printCalculation, QWidget* parent)
    : QDialog(parent), printCalculation_(std::move(printCalculation))
{
    controls::Template(this, QStringLiteral("Результаты расчета"), 340, 247);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);

    report_ = new QTextEdit(this);
    report_->setObjectName(QStringLiteral("report"));
    report_->setReadOnly(true);
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    report_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    du::Place(report_, 7, 7, 326, 216);

    QPushButton* print = controls::Button(this, QStringLiteral("Печать"), 202, 226, 50, 14);
    QPushButton* ok = controls::Button(this, QStringLiteral("ОК"), 283, 226, 50, 14);
    ok->setDefault(true);
    connect(print, &QPushButton::clicked, this, [this] {
        if (printCalculation_) printCalculation_();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const QFont font = ReportFont();
    report_->document()->setDefaultFont(font);
    report_->setFont(font);
    report_->setTabStopDistance(kDefaultTabStopInches * report_->logicalDpiX());

    const ResultReport text = BuildResultReport(section);
    QTextCharFormat plain;
    plain.setFont(font);
    QTextCursor cursor(report_->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QString::fromStdString(text.lead), plain);
    cursor.insertText(QString::fromStdString(text.heading), HeadingFormat(font));
    cursor.insertText(QString::fromStdString(text.body), plain);
    // The text area: the control less its frame and room for the scroll bar a failure text may need.
    const int frame = 2 * report_->frameWidth();
    const int scrollBar = report_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, report_);
    AlignReportColumns(*report_->document(), font, report_->width() - frame - scrollBar);
    report_->moveCursor(QTextCursor::Start);
}
