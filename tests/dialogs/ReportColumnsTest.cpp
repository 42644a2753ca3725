#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <map>

#include "DialogTestSupport.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "model/ResultReport.h"
#include "ui/CResultDlg.h"

using dunmalet::BuildResultReport;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::Section;

namespace {

// The x at which a block's text reaches the character at `index` of it, once laid out.
qreal XAt(const QTextBlock& block, int index) { return block.layout()->lineAt(0).cursorToX(index); }

// Every line of the shown report on one line, its units starting at one x and its values at another.
void ExpectThreeColumns(const Section& section)
{
    CResultDlg dlg(section, {});
    dlg.show();
    QTextEdit& report = *dlg.Report();
    report.document()->setTextWidth(report.viewport()->width());
    report.document()->adjustSize();
    std::map<qreal, int> unitXs, valueXs;
    int rows = 0;
    for (QTextBlock b = report.document()->firstBlock().next(); b.isValid(); b = b.next()) {
        ASSERT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
        const QString text = b.text();
        const int lastTab = static_cast<int>(text.lastIndexOf(QLatin1Char('\t')));
        if (lastTab < 0) continue;
        ++rows;
        ++valueXs[XAt(b, lastTab + 1)];
        const int unitTab = static_cast<int>(text.lastIndexOf(QLatin1Char('\t'), lastTab - 1));
        if (unitTab >= 0 && unitTab + 1 < lastTab) ++unitXs[XAt(b, unitTab + 1)];
        // Captions end before the units.
        EXPECT_LT(XAt(b, static_cast<int>(text.indexOf(QLatin1Char('\t')))), XAt(b, lastTab + 1));
    }
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(valueXs.size(), 1u);
    EXPECT_EQ(unitXs.size(), 1u);
    ASSERT_FALSE(unitXs.empty());
    EXPECT_LT(unitXs.begin()->first, valueXs.begin()->first);
}

TEST(ReportColumns, CaptionsUnitsAndValuesAlignForEverySection)
{
    EnsureApplication();
    Project project;
    ASSERT_EQ(OpenProjectFromPath(project, DUNMALET_SOURCE_DIR "/examples/example.dml"), OpenOutcome::Read);
    for (const auto& s : project.Sections()) {
        SCOPED_TRACE(s->number);
        ExpectThreeColumns(*s);
    }
}

// The report's characters are the same with the stops set.
TEST(ReportColumns, TheTextIsUnchanged)
{
    EnsureApplication();
    Project project;
    ASSERT_EQ(OpenProjectFromPath(project, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
    for (const auto& s : project.Sections()) {
        CResultDlg dlg(*s, {});
        EXPECT_EQ(dlg.Report()->toPlainText().toStdString(), BuildResultReport(*s).PlainText());
    }
}

}  // namespace
