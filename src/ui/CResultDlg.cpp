/*
 * Builds the whole report window in its constructor: the view and its buttons come first, then the
 * text made from the section, and last the column alignment, which needs both the filled document
 * and the width of the view. The dialog stores no section, only the view.
 */
#include "ui/CResultDlg.h"

#include <QFont>
#include <QStyle>
#include <QTextEdit>

#include "model/ResultReport.h"
#include "model/Section.h"
#include "ui/DialogControls.h"
#include "ui/ReportColumns.h"
#include "ui/ReportView.h"

using dunmalet::BuildResultReport;
using dunmalet::ResultReport;
using dunmalet::Section;

QFont CResultDlg::ReportFont() { return reportview::ReportFont(); }

CResultDlg::CResultDlg(const Section& section, std::function<void()> printCalculation, QWidget* parent)
    : QDialog(parent)
{
    controls::Template(this, QStringLiteral("Результаты расчета"), 340, 247);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    report_ = reportview::Create(this);
    // The callback is moved on here, so the parameter must not be used below this line.
    reportview::AddPrintAndOk(this, std::move(printCalculation));

    const ResultReport text = BuildResultReport(section);
    reportview::Fill(report_, text.lead, text.heading, text.body);
    // The text area: the control less its frame and room for the scroll bar a failure text may need.
    const int frame = 2 * report_->frameWidth();
    const int scrollBar = report_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, report_);
    AlignReportColumns(*report_->document(), reportview::ReportFont(), report_->width() - frame - scrollBar);
}
