#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "DialogTestSupport.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "ui/CInputDlg.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::Section;

namespace {

// Field names in the order "ОК" reads them, with a value inside each range.
struct FieldValue {
    const char* name;
    const char* valid;
};
constexpr FieldValue kFieldsInOrder[] = {
    {"number", "3"},         {"width", "110"},         {"height", "60"},       {"masonryThickness", "64"},
    {"pileSpacing", "180"},  {"pileRows", "2"},        {"flatCageCount", "5"}, {"cageLength", "3000"},
    {"freeEndX", "25"},      {"freeEndY", "25"},       {"spatialCageMark", "1"}, {"spatialCageCount", "1"},
    {"pileLoad", "300"},     {"wallLoad", "150"},      {"openingDistance", "0"}, {"masonryModulus", "2200"},
};

class InputDlg : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // A dialog whose fields all hold valid values, showing, with its messages recorded.
    std::unique_ptr<CInputDlg> ValidDialog()
    {
        auto dlg = std::make_unique<CInputDlg>(project);
        dlg->SetWarningHandler(log.Handler());
        for (const FieldValue& f : kFieldsInOrder) SetText(*dlg, f.name, f.valid);
        dlg->show();
        return dlg;
    }


    Project project;
    WarningLog log;
};

TEST_F(InputDlg, NewSectionOffersTheNextNumberAndZeros)
{
    {
        CInputDlg dlg(project);
        EXPECT_EQ(Text(dlg, "number"), "1");
        for (const FieldValue& f : kFieldsInOrder) {
            if (std::string(f.name) == "number") continue;
            EXPECT_EQ(Text(dlg, f.name), "0") << f.name;
        }
        EXPECT_TRUE(dlg.findChild<QRadioButton*>("singleSpan")->isChecked());
        EXPECT_TRUE(dlg.findChild<QRadioButton*>("rectangularGrid")->isChecked());
    }
    for (int n : {1, 2, 7}) project.AppendSection().number = n;
    CInputDlg dlg(project);
    EXPECT_EQ(Text(dlg, "number"), "8");
}

TEST_F(InputDlg, FreshDialogStopsAtTheWidth)
{
    CInputDlg dlg(project);
    dlg.SetWarningHandler(log.Handler());
    dlg.show();
    EXPECT_FALSE(PressOk(dlg));
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], "Введите целое число между 30 и 500");
    EXPECT_EQ(dlg.focusWidget(), Field(dlg, "width"));
}

// Each field spoiled on its own, and two spoiled at once: the message of the first in reading order
// is shown, the focus goes there with its text selected, and the dialog stays open.
TEST_F(InputDlg, FirstFailingFieldInReadingOrderIsReported)
{
    const RefusalCase cases[] = {
        {{{"number", "x"}}, "number", "Введите целое число"},
        {{{"width", "29"}}, "width", "Введите целое число между 30 и 500"},
        {{{"height", "91"}}, "height", "Введите целое число между 30 и 90"},
        {{{"masonryThickness", "24"}}, "masonryThickness", "Введите целое число между 25 и 103"},
        {{{"pileSpacing", "44.9"}}, "pileSpacing", "Введите число между 45 и 300"},
        {{{"pileRows", "11"}}, "pileRows", "Введите целое число между 1 и 10"},
        {{{"flatCageCount", "1"}}, "flatCageCount", "Введите целое число между 2 и 20"},
        {{{"cageLength", "12001"}}, "cageLength", "Введите целое число между 500 и 12000"},
        {{{"freeEndX", "24"}}, "freeEndX", "Введите целое число между 25 и 2000"},
        {{{"freeEndY", "2001"}}, "freeEndY", "Введите целое число между 25 и 2000"},
        {{{"spatialCageMark", "-1"}}, "spatialCageMark", "Введите целое число между 0 и 1000"},
        {{{"spatialCageCount", "0"}}, "spatialCageCount", "Введите целое число между 1 и 10000"},
        {{{"pileLoad", "1000.5"}}, "pileLoad", "Введите число между 0 и 1000"},
        {{{"wallLoad", "-0.1"}}, "wallLoad", "Введите число между 0 и 4000"},
        {{{"openingDistance", "500.01"}}, "openingDistance", "Введите число между 0 и 500"},
        {{{"masonryModulus", "27000.1"}}, "masonryModulus", "Введите число между 0 и 27000"},
        {{{"masonryModulus", "abc"}}, "masonryModulus", "Введите число"},
        {{{"width", "abc"}}, "width", "Введите целое число"},
        // The pile rows come before the flat cages, the pile load before the wall load.
        {{{"flatCageCount", "0"}, {"pileRows", "0"}}, "pileRows", "Введите целое число между 1 и 10"},
        {{{"wallLoad", "x"}, {"pileLoad", "x"}}, "pileLoad", "Введите число"},
        {{{"masonryModulus", "-1"}, {"number", ""}}, "number", "Введите целое число"},
    };
    for (const RefusalCase& c : cases) ExpectRefused(*ValidDialog(), log, c);
}

TEST_F(InputDlg, EveryBoundIsInclusive)
{
    struct Bound {
        const char* name;
        const char* lo;
        const char* hi;
    } const bounds[] = {
        {"width", "30", "500"},          {"height", "30", "90"},        {"masonryThickness", "25", "103"},
        {"pileSpacing", "45", "300"},    {"pileRows", "1", "10"},       {"flatCageCount", "2", "20"},
        {"cageLength", "500", "12000"},  {"freeEndX", "25", "2000"},    {"freeEndY", "25", "2000"},
        {"spatialCageMark", "0", "1000"}, {"spatialCageCount", "1", "10000"}, {"pileLoad", "0", "1000"},
        {"wallLoad", "0", "4000"},       {"openingDistance", "0", "500"}, {"masonryModulus", "0", "27000"},
    };
    for (const Bound& b : bounds) {
        for (const char* value : {b.lo, b.hi}) {
            auto dlg = ValidDialog();
            // Ten rows of 30 cm piles need at least 30 + 20 + 9 × 30 = 320 cm of width,
            // and the narrowest grillage takes one row.
            if (std::string(b.name) == "pileRows") SetText(*dlg, "width", "500");
            if (std::string(b.name) == "width") SetText(*dlg, "pileRows", "1");
            SetText(*dlg, b.name, value);
            EXPECT_TRUE(PressOk(*dlg)) << b.name << " = " << value;
        }
    }
    EXPECT_TRUE(log.texts.empty());
}

// Pile rows closer than a pile side and free ends that leave no cage cannot be built: refused where
// the last field they read stands, rows that touch and a cage one millimetre longer are accepted.
TEST_F(InputDlg, LayoutsThatCannotBeBuiltAreRefused)
{
    const char* const rowsIn79 = "Ряды свай не помещаются в ширине ростверка:\nпри ширине 79 см и стороне сваи 30 см "
                                 "не более 1 ряда";
    const RefusalCase cases[] = {
        {{{"width", "79"}, {"pileRows", "2"}}, "pileRows", rowsIn79},
        {{{"width", "109"}, {"pileRows", "3"}},
         "pileRows",
         "Ряды свай не помещаются в ширине ростверка:\nпри ширине 109 см и стороне сваи 30 см не более 2 рядов"},
        {{{"cageLength", "1000"}, {"freeEndX", "500"}, {"freeEndY", "500"}},
         "freeEndY",
         "Сумма выпусков X и Y должна быть меньше длины каркаса (1000 мм)"},
        {{{"cageLength", "1000"}, {"freeEndY", "500"}, {"width", "79"}}, "pileRows", rowsIn79},
    };
    for (const RefusalCase& c : cases) ExpectRefused(*ValidDialog(), log, c);

    for (const auto& fields : {std::vector<FieldValue>{{"width", "80"}, {"pileRows", "2"}},
                               {{"width", "110"}, {"pileRows", "3"}},
                               {{"width", "60"}, {"pileRows", "1"}},
                               {{"cageLength", "1000"}, {"freeEndX", "500"}, {"freeEndY", "499"}}}) {
        auto dlg = ValidDialog();
        for (const FieldValue& f : fields) SetText(*dlg, f.name, f.valid);
        EXPECT_TRUE(PressOk(*dlg)) << fields[0].valid << (log.texts.empty() ? "" : log.texts[0]);
    }

    // The limit follows the pile side of the settings.
    project.settings.pileSide = 25;
    auto dlg = ValidDialog();
    SetText(*dlg, "pileSpacing", "100");
    SetText(*dlg, "width", "70");
    SetText(*dlg, "pileRows", "2");
    EXPECT_TRUE(PressOk(*dlg));
}

TEST_F(InputDlg, PileDistanceRangeFollowsThePileSide)
{
    project.settings.pileSide = 20;
    struct Case {
        const char* value;
        bool accepted;
    } const cases[] = {{"30", true}, {"200", true}, {"29.99", false}, {"200.01", false}, {"45", true}};
    for (const Case& c : cases) {
        log.texts.clear();
        auto dlg = ValidDialog();
        SetText(*dlg, "pileSpacing", c.value);
        EXPECT_EQ(PressOk(*dlg), c.accepted) << c.value;
        if (!c.accepted) {
            EXPECT_EQ(log.texts.at(0), "Введите число между 30 и 200");
        }
    }
}

// Opening a section of either example and pressing "ОК" without touching a field must pass: the
// examples hold only what a user can type.
TEST_F(InputDlg, EveryExampleSectionPassesTheDialogUntouched)
{
    for (const char* name : {"example.dml", "with-errors.dml"}) {
        Project example;
        ASSERT_EQ(OpenProjectFromPath(example, std::string(DUNMALET_SOURCE_DIR "/examples/") + name), OpenOutcome::Read);
        for (const auto& s : example.Sections()) {
            CInputDlg dlg(example);
            dlg.SetWarningHandler(log.Handler());
            dlg.LoadFrom(*s);
            EXPECT_TRUE(PressOk(dlg)) << name << " section " << s->number << ": " << log.texts.back();
            Section back = *s;
            dlg.StoreInto(back);
            EXPECT_TRUE(back.SameInputs(*s)) << name << " section " << s->number;
        }
    }
}

TEST_F(InputDlg, TrailingTextIsIgnored)
{
    auto dlg = ValidDialog();
    SetText(*dlg, "number", "12abc");
    SetText(*dlg, "width", " 120 см");
    SetText(*dlg, "wallLoad", "2.5e2 kN");
    ASSERT_TRUE(PressOk(*dlg));
    Section s;
    dlg->StoreInto(s);
    EXPECT_EQ(s.number, 12);
    EXPECT_EQ(s.width, 120);
    EXPECT_EQ(s.wallLoad, 250.0);
}

// "110,5" typed with a decimal comma is 110.5 in every real field, never 110.
TEST_F(InputDlg, RealFieldsReadADecimalComma)
{
    auto dlg = ValidDialog();
    SetText(*dlg, "pileSpacing", "180,5");
    SetText(*dlg, "pileLoad", "110,5");
    SetText(*dlg, "wallLoad", "150,25");
    SetText(*dlg, "openingDistance", "0,5");
    SetText(*dlg, "masonryModulus", "2200,75");
    ASSERT_TRUE(PressOk(*dlg));
    Section s;
    dlg->StoreInto(s);
    EXPECT_EQ(s.pileSpacing, 180.5);
    EXPECT_EQ(s.pileLoad, 110.5);
    EXPECT_EQ(s.wallLoad, 150.25);
    EXPECT_EQ(s.openingDistance, 0.5);
    EXPECT_EQ(s.masonryModulus, 2200.75);
    // Integer fields keep their rules: the comma ends the number.
    dlg = ValidDialog();
    SetText(*dlg, "width", "120,7");
    ASSERT_TRUE(PressOk(*dlg));
    dlg->StoreInto(s);
    EXPECT_EQ(s.width, 120);
}

TEST_F(InputDlg, EditingShowsAndStoresEveryInput)
{
    Section in;
    in.number = 42;
    in.singleSpan = 0;
    in.width = 110;
    in.height = 60;
    in.masonryThickness = 64;
    in.pileSpacing = 123.456;
    in.flatCageCount = 5;
    in.cageLength = 3000;
    in.freeEndX = 30;
    in.freeEndY = 40;
    in.spatialCageMark = 7;
    in.spatialCageCount = 3;
    in.wallLoad = 0.1 + 0.2;  // shown with 15 digits as 0.3
    in.pileLoad = 300;
    in.masonryModulus = 2200;
    in.openingDistance = 12.5;
    in.staggeredPiles = 1;
    in.pileRows = 2;
    in.cageWeight = 99;  // a result: the dialog must leave it alone

    CInputDlg dlg(project);
    dlg.LoadFrom(in);
    EXPECT_EQ(Text(dlg, "number"), "42");
    EXPECT_EQ(Text(dlg, "pileSpacing"), "123.456");
    EXPECT_EQ(Text(dlg, "wallLoad"), "0.3");
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("multiSpan")->isChecked());
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("staggered")->isChecked());
    ASSERT_TRUE(PressOk(dlg));

    Section out = in;
    dlg.StoreInto(out);
    Section expected = in;
    expected.wallLoad = 0.3;
    EXPECT_TRUE(out.SameInputs(expected));
    EXPECT_EQ(out.cageWeight, 99);

    // The first choices give a single-span scheme on a rectangular grid.
    dlg.findChild<QRadioButton*>("singleSpan")->setChecked(true);
    dlg.findChild<QRadioButton*>("rectangularGrid")->setChecked(true);
    ASSERT_TRUE(PressOk(dlg));
    dlg.StoreInto(out);
    EXPECT_EQ(out.singleSpan, 1);
    EXPECT_EQ(out.staggeredPiles, 0);
}

// The dialog run modally as the program runs it, filled and confirmed by a user.
TEST_F(InputDlg, ModalRunEndsOnlyOnValidInput)
{
    CInputDlg dlg(project);
    dlg.SetWarningHandler(log.Handler());
    QPushButton* ok = nullptr;
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "ОК") ok = b;
    ASSERT_NE(ok, nullptr);
    QTimer::singleShot(0, &dlg, [&] {
        ok->click();  // refused: every field shows 0
        for (const FieldValue& f : kFieldsInOrder) SetText(dlg, f.name, f.valid);
        ok->click();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(log.texts, std::vector<std::string>{"Введите целое число между 30 и 500"});
}


// Enter presses the button that has the focus, and "ОК" from a field, as in any dialog.
TEST_F(InputDlg, EnterPressesTheFocusedButtonOrOk)
{
    struct Case {
        const char* target;   // the object name of a field, or the text of a button
        int result;
    };
    for (const Case& c : {Case{"width", QDialog::Accepted}, Case{"Отмена", QDialog::Rejected},
                          Case{"ОК", QDialog::Accepted}}) {
        auto dlg = ValidDialog();
        QWidget* target = dlg->findChild<QLineEdit*>(QString::fromUtf8(c.target));
        for (auto* b : dlg->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(c.target)) target = b;
        ASSERT_NE(target, nullptr) << c.target;
        dlg->setResult(-1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(dlg->result(), c.result) << c.target;
        EXPECT_FALSE(dlg->isVisible()) << c.target;
    }
}
}  // namespace
