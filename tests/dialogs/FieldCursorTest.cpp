#include <gtest/gtest.h>

#include <QLineEdit>

#include "DialogTestSupport.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"
#include "ui/CInputDlg.h"
#include "ui/CiniDlg.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::Section;

namespace {

// Every field of a shown dialog, filled with values wider than some fields, must show its first
// character: a cursor left at the end scrolls "12.34" to read "2.34".
void ExpectEveryFieldFromItsStart(QWidget& dialog)
{
    dialog.show();
    const auto fields = dialog.findChildren<QLineEdit*>();
    ASSERT_FALSE(fields.isEmpty());
    for (const QLineEdit* field : fields) {
        EXPECT_FALSE(field->text().isEmpty()) << field->objectName().toStdString();
        EXPECT_EQ(field->cursorPosition(), 0) << field->objectName().toStdString() << " " << field->text().toStdString();
    }
}

TEST(FieldCursor, SettingsFieldsShowTheirStart)
{
    EnsureApplication();
    ProjectSettings s;
    s.orderNumber = "24-117 Жилой дом по ул. Садовой, корпус 2";
    s.pileSide = 12.34;
    s.gammaB = 0.9;
    CiniDlg dlg(s);
    ExpectEveryFieldFromItsStart(dlg);
}

TEST(FieldCursor, SectionFieldsShowTheirStart)
{
    EnsureApplication();
    Project project;
    Section s = MakeSection(kTypical, 2147483647);
    s.pileSpacing = 25.01;
    s.openingDistance = 12.34;
    CInputDlg dlg(project);
    dlg.LoadFrom(s);
    ExpectEveryFieldFromItsStart(dlg);
}

}  // namespace
