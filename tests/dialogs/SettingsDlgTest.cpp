/*
 * Drives the settings dialog as a user would: a ProjectSettings goes in, fields found by object
 * name are read or changed, OK is pressed, and Settings(), the collected warnings and the focus
 * are compared with what is expected. The tests pin the defaults, the exact round trip, the
 * accepted ranges and the order in which fields are checked. They share a fixture whose dialogs
 * all report into one log, so a loop over several dialogs sees the warnings of them all unless it
 * clears the log.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "DialogTestSupport.h"
#include "ui/CiniDlg.h"

using dunmalet::ProjectSettings;

namespace {

// The name is the widget's object name. findChild gives null for an unknown one and the callers
// dereference it at once, so a list renamed in the dialog must be renamed here too.
QComboBox* List(QWidget& dialog, const char* name) { return dialog.findChild<QComboBox*>(name); }

class SettingsDlg : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is constructed, so this has to come
    // ahead of any Dialog() call.
    void SetUp() override { EnsureApplication(); }

    std::unique_ptr<CiniDlg> Dialog(const ProjectSettings& s = {})
    {
        auto dlg = std::make_unique<CiniDlg>(s);
        dlg->SetWarningHandler(log.Handler());
        dlg->show();
        return dlg;
    }

    // GoogleTest builds a new fixture for each test, so the log starts empty. As a member it also
    // outlives the dialogs, which are locals of the test bodies and hold its handler.
    WarningLog log;
};

TEST_F(SettingsDlg, FreshProjectShowsTheDefaults)
{
    auto dlg = Dialog();
    EXPECT_EQ(Text(*dlg, "orderNumber"), "1");
    EXPECT_EQ(List(*dlg, "concreteClass")->currentText(), "B15");
    EXPECT_EQ(Text(*dlg, "gammaB"), "0.9");
    EXPECT_EQ(Text(*dlg, "pileSide"), "30");
    EXPECT_EQ(Text(*dlg, "bottomAxisDistance"), "9");
    EXPECT_EQ(Text(*dlg, "topAxisDistance"), "4");
    EXPECT_EQ(Text(*dlg, "beddingOverhang"), "10");
    EXPECT_EQ(Text(*dlg, "beddingThickness"), "20");
    EXPECT_EQ(Text(*dlg, "bottomTransverseMinSpacing"), "100");
    EXPECT_EQ(Text(*dlg, "bottomTransverseMaxSpacing"), "350");
    EXPECT_EQ(Text(*dlg, "topTransverseSpacing"), "350");
    EXPECT_EQ(List(*dlg, "minBar")->currentText(), "10");
    EXPECT_EQ(Text(*dlg, "verticalMinSpacing"), "100");
    EXPECT_EQ(Text(*dlg, "verticalMaxSpacing"), "300");
    EXPECT_EQ(List(*dlg, "beddingMaterial")->currentText(), "БЕТОН В 7.5");
    EXPECT_EQ(List(*dlg, "drawingScale")->currentText(), "1:20");
    // OK without an edit must change nothing: a shown text such as "0.9" has to read back as the
    // very default it was formatted from.
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings(), ProjectSettings{});
}

// The comparison is exact, so fractions such as 1.1 and 7.5 must survive being formatted into a
// field and parsed again.
TEST_F(SettingsDlg, EveryValueRoundTrips)
{
    ProjectSettings s;
    s.orderNumber = "Заказ 17/б";
    s.concreteClass = 4;
    s.gammaB = 1.1;
    s.pileSide = 35;
    s.bottomAxisDistance = 7.5;
    s.topAxisDistance = 3;
    s.beddingOverhang = 15;
    // Zero is a real value at the lower bound; it must not be taken for "unset" and replaced by
    // the default 20.
    s.beddingThickness = 0;
    s.bottomTransverseMinSpacing = 120;
    s.bottomTransverseMaxSpacing = 400;
    s.topTransverseSpacing = 300;
    s.minBarIndex = 5;
    s.verticalMinSpacing = 50;
    s.verticalMaxSpacing = 250;
    s.beddingMaterial = 0;
    s.drawingScale = 5;
    auto dlg = Dialog(s);
    EXPECT_EQ(List(*dlg, "minBar")->currentText(), "16");
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings(), s);
}

// The stored index is neither the diameter nor the position in the list: 5 is shown as "16" and 9
// as "25".
TEST_F(SettingsDlg, BarListItemIsIndexMinusTwo)
{
    auto dlg = Dialog();
    List(*dlg, "minBar")->setCurrentText("25");
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings().minBarIndex, 9);
    // The first dialog checks the way from list item to index; a second one opened on its result
    // checks the way back.
    auto again = Dialog(dlg->Settings());
    EXPECT_EQ(List(*again, "minBar")->currentText(), "25");
}

// The field shows two decimals and OK reads the shown text, so 25.006 becomes 25.01 even though
// nobody edited it.
TEST_F(SettingsDlg, PileSideIsShownAndKeptRounded)
{
    ProjectSettings s;
    s.pileSide = 25.006;
    auto dlg = Dialog(s);
    EXPECT_EQ(Text(*dlg, "pileSide"), "25.01");
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings().pileSide, 25.01);
}

TEST_F(SettingsDlg, FirstFailingFieldInReadingOrderIsReported)
{
    // Each case lists the edits, the field that must be reported and its message. Cases with one
    // edit pin the ranges; cases with two bad fields pin which is checked first, so reordering the
    // checks in the dialog breaks them. Text that is no number, like "x", gets the message without
    // a range.
    const RefusalCase cases[] = {
        {{{"gammaB", "2.5"}}, "gammaB", "Введите число между 0 и 2"},
        {{{"beddingThickness", "200.5"}}, "beddingThickness", "Введите число между 0 и 200"},
        {{{"beddingOverhang", "-1"}}, "beddingOverhang", "Введите число между 0 и 50"},
        {{{"bottomAxisDistance", "0.5"}}, "bottomAxisDistance", "Введите число между 1 и 10"},
        {{{"topAxisDistance", "10.5"}}, "topAxisDistance", "Введите число между 1 и 10"},
        {{{"pileSide", "9.99"}}, "pileSide", "Введите число между 10 и 60"},
        {{{"bottomTransverseMinSpacing", "501"}}, "bottomTransverseMinSpacing", "Введите число между 0 и 500"},
        {{{"bottomTransverseMaxSpacing", "99"}}, "bottomTransverseMaxSpacing", "Введите число между 100 и 1000"},
        {{{"topTransverseSpacing", "1001"}}, "topTransverseSpacing", "Введите число между 100 и 1000"},
        {{{"verticalMinSpacing", "x"}}, "verticalMinSpacing", "Введите число"},
        {{{"verticalMaxSpacing", "301"}}, "verticalMaxSpacing", "Введите число между 0 и 300"},
        // Bedding before the axis distances, the pile side before gamma_b, the top spacing before the
        // flat cages' spacings.
        {{{"topAxisDistance", "0"}, {"beddingThickness", "-1"}}, "beddingThickness", "Введите число между 0 и 200"},
        {{{"bottomAxisDistance", "0"}, {"beddingOverhang", "51"}}, "beddingOverhang", "Введите число между 0 и 50"},
        {{{"topAxisDistance", "0"}, {"bottomAxisDistance", "11"}}, "bottomAxisDistance", "Введите число между 1 и 10"},
        {{{"gammaB", "3"}, {"pileSide", "61"}}, "pileSide", "Введите число между 10 и 60"},
        {{{"verticalMinSpacing", "-1"}, {"topTransverseSpacing", "0"}}, "topTransverseSpacing",
         "Введите число между 100 и 1000"},
        {{{"topTransverseSpacing", "0"}, {"bottomTransverseMaxSpacing", "0"}}, "bottomTransverseMaxSpacing",
         "Введите число между 100 и 1000"},
    };
    for (const RefusalCase& c : cases) {
        // A new dialog per case keeps the bad text of one case from being reported in the next.
        auto dlg = Dialog();
        ExpectRefused(*dlg, log, c);
        // Nothing is taken over from a refused dialog.
        EXPECT_EQ(dlg->Settings(), ProjectSettings{}) << c.failing;
    }
}

// Fields are judged one by one, not against each other: bottomTransverseMinSpacing must pass at
// 500 while its maximum stays at the default 350. A cross-check added to the dialog would fail
// here.
TEST_F(SettingsDlg, EveryBoundIsInclusive)
{
    struct Bound {
        const char* name;
        const char* lo;
        const char* hi;
    } const bounds[] = {
        {"gammaB", "0", "2"},
        {"pileSide", "10", "60"},
        {"bottomAxisDistance", "1", "10"},
        {"topAxisDistance", "1", "10"},
        {"beddingOverhang", "0", "50"},
        {"beddingThickness", "0", "200"},
        {"bottomTransverseMinSpacing", "0", "500"},
        {"bottomTransverseMaxSpacing", "100", "1000"},
        {"topTransverseSpacing", "100", "1000"},
        {"verticalMinSpacing", "0", "300"},
        {"verticalMaxSpacing", "0", "300"},
    };
    for (const Bound& b : bounds)
        for (const char* value : {b.lo, b.hi}) {
            auto dlg = Dialog();
            SetText(*dlg, b.name, value);
            EXPECT_TRUE(PressOk(*dlg)) << b.name << " = " << value;
        }
    // The log has gathered from all 22 dialogs, so one look at the end covers both bounds of the
    // 11 fields.
    EXPECT_TRUE(log.texts.empty());
}

// A decimal comma in a real field reads as the point.
TEST_F(SettingsDlg, RealFieldsReadADecimalComma)
{
    auto dlg = Dialog();
    SetText(*dlg, "gammaB", "0,95");
    SetText(*dlg, "pileSide", "25,5");
    // The half must survive: a spacing is not cut to a whole number.
    SetText(*dlg, "topTransverseSpacing", "350,5");
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings().gammaB, 0.95);
    EXPECT_EQ(dlg->Settings().pileSide, 25.5);
    EXPECT_EQ(dlg->Settings().topTransverseSpacing, 350.5);
    EXPECT_TRUE(log.texts.empty());
}

// Unlike the real fields, this text is neither trimmed nor has its comma turned into a point.
TEST_F(SettingsDlg, OrderNumberTakesTheWholeText)
{
    auto dlg = Dialog();
    SetText(*dlg, "orderNumber", "  12abc 1,5 ");
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings().orderNumber, "  12abc 1,5 ");
}

}  // namespace

namespace {

// Overlong text is shortened, not refused: OK succeeds and the first 255 of 300 characters remain.
TEST_F(SettingsDlg, OrderNumberIsAtMost255Characters)
{
    auto dlg = Dialog();
    SetText(*dlg, "orderNumber", std::string(300, 'N'));
    ASSERT_TRUE(PressOk(*dlg));
    EXPECT_EQ(dlg->Settings().orderNumber, std::string(255, 'N'));
}

// A character the project file cannot hold would be saved as "?" without a word; a control
// character (pasted ESC or BEL) would reach the drawings and printouts, which cannot show it.
TEST_F(SettingsDlg, ACharacterOutsideWindows1251OrAControlCharacterIsRefusedByName)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Codes are decimal code points, not bytes: "\xc2\x9b" is the UTF-8 form of U+009B, hence 155.
    // That literal is split because "\x9b24" would be read as one long hex escape. In "№ 17 中文"
    // the sign № is accepted, so 中 is the first to be named.
    const Case cases[] = {
        {"Заказ ✓", "Символ «✓» нельзя записать в файл проекта"},
        {"№ 17 中文", "Символ «中» нельзя записать в файл проекта"},
        {"😀", "Символ «😀» нельзя записать в файл проекта"},
        {"24\x1b[31m-117", "Управляющий символ (код 27) нельзя записать в файл проекта"},
        {"24-117\a", "Управляющий символ (код 7) нельзя записать в файл проекта"},
        {"24\t117", "Управляющий символ (код 9) нельзя записать в файл проекта"},
        {"24\x7f", "Управляющий символ (код 127) нельзя записать в файл проекта"},
        {"\xc2\x9b" "24", "Управляющий символ (код 155) нельзя записать в файл проекта"},
        // The first of them is named.
        {"✓\x1b", "Символ «✓» нельзя записать в файл проекта"},
        {"\x1b✓", "Управляющий символ (код 27) нельзя записать в файл проекта"},
    };
    for (const Case& c : cases) {
        // Without this, warnings of earlier cases would break the count of one and texts[0] would
        // be an old message.
        log.texts.clear();
        auto dlg = Dialog();
        SetText(*dlg, "orderNumber", c.text);
        // Makes sure the field really holds the odd character; had it been dropped on entry, OK
        // would have nothing to refuse.
        ASSERT_EQ(Text(*dlg, "orderNumber"), c.text);
        EXPECT_FALSE(PressOk(*dlg)) << c.text;
        ASSERT_EQ(log.texts.size(), 1u);
        EXPECT_EQ(log.texts[0], c.message);
        EXPECT_EQ(dlg->focusWidget(), Field(*dlg, "orderNumber"));
    }
    // Everything Windows-1251 has is taken: Cyrillic, "№", "€", quotes and dashes.
    auto dlg = Dialog();
    // Ё and ё lie outside the run from А to я, so a plain range check for Cyrillic would miss
    // them.
    SetText(*dlg, "orderNumber", "Ёё №5 €—«»");
    EXPECT_TRUE(PressOk(*dlg));
}

}  // namespace
