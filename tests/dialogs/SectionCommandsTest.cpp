// The section commands of the main window over a scripted desktop: what each leaves in the list,
// the table, the selection, the counts and the modified mark.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "app/MainWindowFixture.h"
#include "calc/SectionCalculator.h"
#include "ui/CInputDlg.h"
#include "ui/CResultDlg.h"
#include "ui/CiniDlg.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

using Fields = std::vector<std::pair<const char*, std::string>>;

// The inputs of the fixtures' typical done section, as typed into the input dialog.
const Fields kTypicalInput = {
    {"width", "110"},      {"height", "60"},      {"masonryThickness", "64"}, {"pileSpacing", "180"},
    {"pileRows", "2"},     {"flatCageCount", "5"}, {"cageLength", "3000"},    {"freeEndX", "25"},
    {"freeEndY", "25"},    {"spatialCageMark", "1"}, {"spatialCageCount", "1"}, {"pileLoad", "300"},
    {"wallLoad", "150"},   {"openingDistance", "0"}, {"masonryModulus", "2200"},
};

// A user who types the given texts and presses "ОК" until the dialog closes or the tries run out;
// each try takes the next set of texts.
std::function<int(QDialog&)> TypeAndConfirm(std::vector<Fields> tries)
{
    // The tries are captured by value because the function is kept in services.modalAnswer after
    // the argument is gone. No position is remembered between calls, so each dialog starts again
    // from the first set.
    return [tries](QDialog& dialog) {
        for (const Fields& fields : tries) {
            for (const auto& [name, text] : fields) SetText(dialog, name, text);
            // A refusal leaves the dialog as it is, so the next set is typed over the texts
            // already there and needs only the fields that change. An empty set just presses "ОК"
            // on what the dialog shows.
            if (PressOk(dialog)) return int(QDialog::Accepted);
        }
        // Running out of tries counts as a cancel, so a test with one bad set ends with the
        // command changing nothing.
        return int(QDialog::Rejected);
    };
}

// The changes go after the base, so a name may occur twice. Texts are typed in order and the last
// one stays: "pileLoad" gets 300 first and then 1000. The base is a copy, which leaves
// kTypicalInput as it was.
Fields With(Fields base, const Fields& changes)
{
    for (const auto& c : changes) base.push_back(c);
    return base;
}

// Short readers for the window's state. Count takes the id of a count field: in these tests 1040
// follows the number of sections and 1041 the number that failed. Column 18 of the table holds the
// status text.
class SectionCommands : public MainWindowTest {
protected:
    std::string Count(int field) const { return window->CountText(field).toStdString(); }
    int Selection() const { return window->Table().SelectionMark(); }
    const std::string& Status(int row) const { return window->Table().CellText(row, 18); }
};

TEST_F(SectionCommands, AddCalculatesAppendsSelectsAndMarksModified)
{
    // kTypicalInput has no "number", so the number the dialog offers is the one stored: 1 here,
    // and 2 for the section added below.
    services.modalAnswer = TypeAndConfirm({kTypicalInput});
    window->OnAddSection();
    ASSERT_EQ(project.Sections().size(), 1u);
    const Section& s = *project.Sections()[0];
    EXPECT_EQ(s.number, 1);
    // No radio button is touched, so this is the dialog's default scheme.
    EXPECT_EQ(s.singleSpan, 1);
    EXPECT_EQ(s.width, 110);
    EXPECT_TRUE(s.IsDone());
    EXPECT_GT(s.cageWeight, 0);
    EXPECT_EQ(window->Table().RowCount(), 1);
    EXPECT_EQ(Status(0), "Выполнен");
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(window->Table().FocusedRow(), 0);
    // The keyboard focus must be back on the table after the dialog closes, so that the new row
    // can be worked with at once.
    EXPECT_EQ(window->focusWidget(), &window->Table());
    EXPECT_EQ(Count(1040), "1");
    EXPECT_EQ(Count(1041), "0");
    EXPECT_EQ(Count(CCalcDialog::kRemarkCountField), "1") << "the new done section's short free ends are counted at once";
    EXPECT_EQ(project.modified, 1);
    EXPECT_TRUE(window->IsCommandEnabled(cmd::kSaveProjectAs));
    EXPECT_TRUE(window->IsCommandEnabled(cmd::kEditSection));
    EXPECT_EQ(services.modalTitles, std::vector<QString>{"Параметры сечения"});

    // A failing section is added all the same, counted and shown as an error.
    services.modalAnswer = TypeAndConfirm({With(kTypicalInput, {{"pileLoad", "1000"}, {"wallLoad", "4000"}})});
    // 1000 and 4000 are the upper bounds of the two load ranges, so the dialog accepts them and it
    // is the calculation that fails.
    window->OnAddSection();
    ASSERT_EQ(project.Sections().size(), 2u);
    EXPECT_EQ(project.Sections()[1]->number, 2);
    EXPECT_FALSE(project.Sections()[1]->IsDone());
    EXPECT_EQ(Status(1), "Ошибка");
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(Count(1040), "2");
    EXPECT_EQ(Count(1041), "1");
    EXPECT_EQ(Count(CCalcDialog::kRemarkCountField), "1") << "a failed section has errors, not remarks";
}

TEST_F(SectionCommands, RefusedInputKeepsTheDialogOpenAndCancelChangesNothing)
{
    // "ОК" on the fresh dialog is refused with the width's range, then the user corrects it.
    services.modalAnswer = TypeAndConfirm({{}, kTypicalInput});
    window->OnAddSection();
    // One message for two presses: the first try leaves the width at 0 and is refused, the second
    // passes without a word.
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Введите целое число между 30 и 500"});
    EXPECT_EQ(services.messages[0].buttons, UiServices::Buttons::Ok);
    EXPECT_EQ(services.messages[0].icon, UiServices::Icon::Exclamation);
    EXPECT_EQ(project.Sections().size(), 1u);

    // The successful add has set the mark, so it is cleared to let the check below tell whether
    // the cancelled one sets it again.
    project.modified = 0;
    services.modalAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    window->OnAddSection();
    EXPECT_EQ(project.Sections().size(), 1u);
    EXPECT_EQ(window->Table().RowCount(), 1);
    EXPECT_EQ(project.modified, 0);
}

TEST_F(SectionCommands, NextNumberFollowsTheLastSection)
{
    OpenExample();
    // 41 is far from the section count, so an offer of 42 can come from the last section's number
    // but not from counting the eight rows.
    project.Sections()[7]->number = 41;
    std::string offered;
    services.modalAnswer = [&](QDialog& dialog) {
        offered = Text(dialog, "number");
        // The dialog is cancelled once the number has been read, as the offer alone matters here.
        return int(QDialog::Rejected);
    };
    window->OnAddSection();
    EXPECT_EQ(offered, "42");
}

// In both cases the range runs from 1.5 to 10 pile sides: a side of 30 gives 45 to 300, a side of
// 20 gives 30 to 200.
TEST_F(SectionCommands, PileDistanceRangeFollowsTheSettings)
{
    services.modalAnswer = TypeAndConfirm({With(kTypicalInput, {{"pileSpacing", "44.9"}})});
    window->OnAddSection();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Введите число между 45 и 300"});
    EXPECT_TRUE(project.Sections().empty());

    // Texts() lists the messages gathered so far, so the first refusal is dropped before the
    // second range is checked.
    services.messages.clear();
    services.modalAnswer = TypeAndConfirm({{{"pileSide", "20"}}});
    window->OnSettings();
    // 200.5 lies just above the new range and is refused. 30 is its lower bound and passes, though
    // the old range starting at 45 would have refused it.
    services.modalAnswer = TypeAndConfirm({With(kTypicalInput, {{"pileSpacing", "200.5"}}),
                                           With(kTypicalInput, {{"pileSpacing", "30"}})});
    window->OnAddSection();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Введите число между 30 и 200"});
    ASSERT_EQ(project.Sections().size(), 1u);
    EXPECT_EQ(project.Sections()[0]->pileSpacing, 30);
}

TEST_F(SectionCommands, EditRewritesTheSelectedSectionInPlace)
{
    OpenExample();
    project.modified = 0;
    window->Table().SetRowSelectedFocused(2);
    // A copy, not a reference, because the command rewrites this section in place.
    const Section before = *project.Sections()[2];
    Section loaded;
    services.modalAnswer = [&](QDialog& dialog) {
        // The cast relies on the edit command opening a CInputDlg. StoreInto runs before the
        // typing, so loaded shows whether the dialog was filled from the selected section.
        static_cast<CInputDlg&>(dialog).StoreInto(loaded);  // what the dialog shows before any typing
        return TypeAndConfirm({{{"width", "140"}, {"number", "77"}}})(dialog);
    };
    window->OnEditSection();
    EXPECT_TRUE(loaded.SameInputs(before));

    ASSERT_EQ(project.Sections().size(), 8u);
    Section& edited = *project.Sections()[2];
    EXPECT_EQ(edited.width, 140);
    EXPECT_EQ(edited.number, 77);
    Section expected = before;
    expected.width = 140;
    expected.number = 77;
    EXPECT_TRUE(edited.SameInputs(expected));
    // The expected weight comes from the calculator itself instead of a fixed number. The old
    // results are cleared first, so that none of them can pass for new ones.
    Section recalculated = expected;
    recalculated.ClearResults();
    SectionCalculator::Calculate(project, recalculated);
    EXPECT_EQ(edited.cageWeight, recalculated.cageWeight);
    // Column 0 shows the section's number and column 2 its width, so the row was redrawn along
    // with the stored section.
    EXPECT_EQ(window->Table().CellText(2, 0), "77");
    EXPECT_EQ(window->Table().CellText(2, 2), "140");
    EXPECT_EQ(Selection(), 2);
    EXPECT_EQ(window->Table().FocusedRow(), 2);
    EXPECT_EQ(project.modified, 1);
    EXPECT_EQ(Count(1040), "8");
    // The example's one failed section is the last, which this edit does not touch, so the error
    // count stays at 1.
    EXPECT_EQ(Count(1041), "1");
}

TEST_F(SectionCommands, EditWithoutSelectionOrCancelledChangesNothing)
{
    OpenExample();
    project.modified = 0;
    // A mark of -1 means no row is selected. The command then returns silently, with neither a
    // dialog nor a message.
    window->Table().SetSelectionMark(-1);
    window->OnEditSection();
    EXPECT_TRUE(services.modalTitles.empty());
    EXPECT_TRUE(services.messages.empty());

    window->Table().SetRowSelectedFocused(1);
    const Section before = *project.Sections()[1];
    services.modalAnswer = [](QDialog& dialog) {
        SetText(dialog, "width", "200");
        return int(QDialog::Rejected);
    };
    window->OnEditSection();
    // The typed width of 200 must stay in the dialog: a section is written only after "ОК".
    EXPECT_TRUE(project.Sections()[1]->SameInputs(before));
    EXPECT_EQ(project.modified, 0);
}

// Copying section 2 (mark 5) when the last section is number 9 with mark 12 gives section 10 with
// mark 13 and the other inputs of section 2.
TEST_F(SectionCommands, CopyNumbersFromTheLastSection)
{
    OpenExample();
    project.modified = 0;
    project.Sections()[1]->spatialCageMark = 5;
    project.Sections()[7]->number = 9;
    project.Sections()[7]->spatialCageMark = 12;
    window->Table().SetRowSelectedFocused(1);
    window->OnCopySection();

    ASSERT_EQ(project.Sections().size(), 9u);
    // The references are taken after the command, because appending may move what the list holds.
    const Section& source = *project.Sections()[1];
    const Section& copy = *project.Sections()[8];
    EXPECT_EQ(copy.number, 10);
    EXPECT_EQ(copy.spatialCageMark, 13);
    Section expected = source;
    expected.number = 10;
    expected.spatialCageMark = 13;
    EXPECT_TRUE(copy.SameInputs(expected));
    // The results are copied together with the inputs. Number and mark are the only inputs that
    // differ from the source.
    EXPECT_EQ(copy.IsDone(), source.IsDone());
    EXPECT_EQ(copy.cageWeight, source.cageWeight);
    EXPECT_EQ(window->Table().RowCount(), 9);
    EXPECT_EQ(window->Table().CellText(8, 0), "10");
    EXPECT_EQ(Selection(), 8);
    EXPECT_EQ(window->Table().FocusedRow(), 8);
    EXPECT_EQ(Count(1040), "9");
    EXPECT_EQ(project.modified, 1);
    // Copying opens no input dialog; the user changes the copy later through the edit command.
    EXPECT_TRUE(services.modalTitles.empty());
}

// The empty project is tested before the selection: with no sections the user gets a message, with
// sections but no selected row nothing happens.
TEST_F(SectionCommands, CopyNeedsDataThenASelection)
{
    window->OnCopySection();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});

    services.messages.clear();
    OpenExample();
    project.modified = 0;
    window->Table().SetSelectionMark(-1);
    window->OnCopySection();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(project.Sections().size(), 8u);
    EXPECT_EQ(project.modified, 0);
}

TEST_F(SectionCommands, DeleteAsksThenSelectsTheNextOrNewLastRow)
{
    OpenExample();
    project.modified = 0;
    // Row 7 is both the last row and the failed section, so deleting it tests the move of the
    // selection and the drop in the error count together.
    window->Table().SetRowSelectedFocused(7);

    // The scripted answer has to be in place before the command, since the question is asked and
    // answered inside it.
    services.answers = {UiServices::Answer::Cancel};
    window->OnDeleteSection();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Удалить сечение?");
    EXPECT_EQ(services.messages[0].buttons, UiServices::Buttons::OkCancel);
    EXPECT_EQ(services.messages[0].icon, UiServices::Icon::Exclamation);
    EXPECT_EQ(project.Sections().size(), 8u);
    EXPECT_EQ(project.modified, 0);

    // The last row: the new last row is selected; the failed section goes and the error count drops.
    services.answers = {UiServices::Answer::Ok};
    window->OnDeleteSection();
    EXPECT_EQ(project.Sections().size(), 7u);
    EXPECT_EQ(window->Table().RowCount(), 7);
    EXPECT_EQ(Selection(), 6);
    EXPECT_EQ(window->Table().FocusedRow(), 6);
    EXPECT_EQ(Count(1040), "7");
    EXPECT_EQ(Count(1041), "0");
    EXPECT_EQ(project.modified, 1);

    // A middle row: the row that follows takes its place and stays selected; numbers are kept.
    const int numberAfter = project.Sections()[3]->number;
    // numberAfter was read at index 3 before the deletion. Removing row 2 shifts that section to
    // index 2, where the section, its number and the table cell must agree.
    window->Table().SetRowSelectedFocused(2);
    services.answers = {UiServices::Answer::Ok};
    window->OnDeleteSection();
    EXPECT_EQ(Selection(), 2);
    EXPECT_EQ(project.Sections()[2]->number, numberAfter);
    EXPECT_EQ(window->Table().CellText(2, 0), std::to_string(numberAfter));
}

TEST_F(SectionCommands, DeletingTheOnlySectionEmptiesTheProject)
{
    services.modalAnswer = TypeAndConfirm({kTypicalInput});
    window->OnAddSection();
    services.answers = {UiServices::Answer::Ok};
    // No row is selected by hand: adding has already selected the new one, and deleting works on
    // the selection.
    window->OnDeleteSection();
    EXPECT_TRUE(project.Sections().empty());
    EXPECT_EQ(window->Table().RowCount(), 0);
    EXPECT_EQ(Selection(), -1);
    EXPECT_EQ(Count(1040), "0");
    EXPECT_EQ(Count(1041), "0");
    // With the last section gone, the commands and buttons are back to those of an empty project,
    // where adding is the one button enabled.
    EXPECT_EQ(EnabledCommands(), kAlwaysOn);
    EXPECT_EQ(EnabledButtons(), std::set<int>{button::kAdd});
}

TEST_F(SectionCommands, DeleteWithoutSelectionAsksNothing)
{
    OpenExample();
    // The project has sections but no selected row, so even the confirmation question is left out.
    window->Table().SetSelectionMark(-1);
    window->OnDeleteSection();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(project.Sections().size(), 8u);
}

TEST_F(SectionCommands, SettingsAreStoredAndEverySectionRecalculated)
{
    OpenExample();
    project.modified = 0;
    window->Table().SetRowSelectedFocused(3);
    services.modalAnswer = [](QDialog& dialog) {
        // The two lists are set once, before the tries, and must survive the refusal: a gammaB of
        // 2.5 is above its limit of 2, and the second try types 1 without choosing the lists
        // again.
        dialog.findChild<QComboBox*>("minBar")->setCurrentText("25");
        dialog.findChild<QComboBox*>("concreteClass")->setCurrentText("B25");
        return TypeAndConfirm({{{"gammaB", "2.5"}}, {{"gammaB", "1"}, {"pileSide", "35"}}})(dialog);
    };
    window->OnSettings();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Введите число между 0 и 2"});
    EXPECT_EQ(services.modalTitles, std::vector<QString>{"Начальные настройки для расчета"});
    // The settings hold numbers for the choices, not the texts shown: "25" is stored as 9 and
    // "B25" as 3.
    EXPECT_EQ(project.settings.minBarIndex, 9);
    EXPECT_EQ(project.settings.concreteClass, 3);
    EXPECT_EQ(project.settings.gammaB, 1);
    EXPECT_EQ(project.settings.pileSide, 35);

    // Each section as a fresh calculation under the new settings gives it.
    Project fresh;
    // The settings are copied before ComputeMaterialValues, since the material values are derived
    // from them; in the other order the fresh project would calculate with the old ones.
    fresh.settings = project.settings;
    fresh.ComputeMaterialValues();
    for (const auto& s : project.Sections()) {
        Section again = *s;
        again.ClearResults();
        SectionCalculator::Calculate(fresh, again);
        EXPECT_EQ(s->longitudinalOk, again.longitudinalOk) << s->number;
        EXPECT_EQ(s->bottomBarDiameter, again.bottomBarDiameter) << s->number;
        EXPECT_EQ(s->cageWeight, again.cageWeight) << s->number;
    }
    // The smallest bar allowed is now 25, so a bottom bar of the first section cannot be thinner
    // than that.
    EXPECT_GE(project.Sections()[0]->bottomBarDiameter, 25);
    EXPECT_EQ(project.modified, 1);
    // Recalculating refills the table, and the row selected before, 3, is not selected again.
    EXPECT_EQ(Selection(), -1);
    EXPECT_EQ(window->Table().RowCount(), 8);
    // Compared with the project's own count, because the new settings may change which sections
    // fail.
    EXPECT_EQ(Count(1041), std::to_string(project.ErrorCount()));
}

TEST_F(SectionCommands, SettingsKeepTheRoundedPileSide)
{
    // The dialog shows the side with two decimals, 25.01 for 25.006. "ОК" on the untouched dialog
    // stores what is shown, so the value changes and the project is marked modified.
    project.settings.pileSide = 25.006;
    services.modalAnswer = TypeAndConfirm({{}});
    window->OnSettings();
    EXPECT_EQ(project.settings.pileSide, 25.01);
    EXPECT_EQ(project.modified, 1);
}

TEST_F(SectionCommands, CancelledSettingsChangeNothing)
{
    OpenExample();
    project.modified = 0;
    window->Table().SetRowSelectedFocused(3);
    const ProjectSettings before = project.settings;
    const double weight = project.Sections()[0]->cageWeight;
    // A weight of -1 cannot come from a calculation, so finding it again afterwards proves that
    // none ran on this section.
    project.Sections()[0]->cageWeight = -1;  // a recalculation would overwrite it
    services.modalAnswer = [](QDialog& dialog) {
        SetText(dialog, "pileSide", "40");
        return int(QDialog::Rejected);
    };
    window->OnSettings();
    EXPECT_EQ(project.settings, before);
    EXPECT_EQ(project.Sections()[0]->cageWeight, -1);
    EXPECT_EQ(project.modified, 0);
    // Unlike an accepted change, a cancelled one keeps the selected row.
    EXPECT_EQ(Selection(), 3);
    project.Sections()[0]->cageWeight = weight;
}

// "Отмена" in the recalculation's progress, while the sections are calculated or while the table is
// filled with them: the settings, the material values, every section's results and the table stay
// those of before, and the project is not marked modified.
TEST_F(SectionCommands, RecalculationStoppedInItsProgressChangesNothing)
{
    // The calculation takes the bar from 0 to 750 and the filling of the table goes on from there,
    // so a report of 750 or more belongs to the second stage.
    constexpr std::size_t kCalculationShare = 750;  // of the bar's 1000
    OpenExample();
    project.modified = 0;
    const ProjectSettings before = project.settings;
    const double rb = project.tables.rb;
    const double weight = project.Sections()[0]->cageWeight;
    const struct {
        // The number of the progress report at which the scripted user cancels: the first comes
        // during the calculation, the second during the filling.
        std::size_t stopAt;
        const char* stage;
    } cases[] = {{1, "calculation"}, {2, "table"}};
    for (const auto& c : cases) {
        project.Sections()[0]->cageWeight = -1;  // a recalculation would overwrite it
        // Texts and reports are cleared for each case, because the checks below count those of a
        // single run.
        services.progressTexts.clear();
        services.progressReports.clear();
        services.stopProgressAt = c.stopAt;
        services.modalAnswer = [](QDialog& dialog) {
            dialog.findChild<QComboBox*>("concreteClass")->setCurrentText("B25");
            return TypeAndConfirm({{{"pileSide", "40"}}})(dialog);
        };
        window->OnSettings();
        // One text means that one progress display serves both stages.
        EXPECT_EQ(services.progressTexts, std::vector<std::string>{"Пересчет сечений..."}) << c.stage;
        ASSERT_EQ(services.progressReports.size(), c.stopAt) << c.stage;
        // The filling goes on along the calculation's bar.
        if (c.stopAt > 1) {
            EXPECT_GE(services.progressReports.back().first, kCalculationShare) << c.stage;
        }
        EXPECT_EQ(project.settings, before) << c.stage;
        // The material values follow from the settings, so keeping the old settings with new
        // values would make later calculations wrong. rb is checked as one of them.
        EXPECT_EQ(project.tables.rb, rb) << c.stage;
        EXPECT_EQ(project.Sections()[0]->cageWeight, -1) << c.stage;
        EXPECT_EQ(project.modified, 0) << c.stage;
    }
    project.Sections()[0]->cageWeight = weight;
}

TEST_F(SectionCommands, ResultsShowTheSelectedSectionAndPrintStaysOpen)
{
    OpenExample();
    window->Table().SetRowSelectedFocused(7);  // section 8 fails
    std::string text;
    int printsWhileOpen = 0;
    // The same script serves both parts of the test. It captures by reference, so text and
    // printsWhileOpen are overwritten when the second dialog opens.
    services.modalAnswer = [&](QDialog& dialog) {
        text = dialog.findChild<QTextEdit*>("report")->toPlainText().toStdString();
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == "Печать") b->click();
        // Read before the script returns, so a message counted here was shown while the results
        // dialog was still open.
        printsWhileOpen = static_cast<int>(services.messages.size());
        return int(QDialog::Accepted);
    };
    window->OnShowResults();
    EXPECT_EQ(services.modalTitles, std::vector<QString>{"Результаты расчета"});
    // rfind with position 0 can match only at the start, so a result of 0 means that the report
    // begins with this text.
    EXPECT_EQ(text.rfind("\t\t\tСечение №\t" + std::to_string(project.Sections()[7]->number) + "\n\nОшибки в расчете:\n\n", 0),
              0u);
    EXPECT_EQ(printsWhileOpen, 1);
    // Printing a failed section gives a message in place of the print dialog. Its row is counted
    // from 1, so index 7 becomes "строка 8".
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Ошибки в расчете\nстрока 8"});
    EXPECT_EQ(services.printDialog.runs, 0);
    EXPECT_EQ(window->focusWidget(), &window->Table());

    // A done section prints through the main window's printout.
    services.messages.clear();
    // Section 8 still fails, yet printing now goes through, since it is the selected section that
    // decides.
    window->Table().SetRowSelectedFocused(0);
    window->OnShowResults();
    EXPECT_NE(text.find("Марка каркаса"), std::string::npos);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.printDialog.runs, 1);
}

TEST_F(SectionCommands, ResultsWithoutSelectionShowNothing)
{
    // The first call meets an empty project, the second a filled one with no selection. One check
    // covers both, as the titles add up over the test.
    window->OnShowResults();
    OpenExample();
    window->Table().SetSelectionMark(-1);
    window->OnShowResults();
    EXPECT_TRUE(services.modalTitles.empty());
}

}  // namespace
