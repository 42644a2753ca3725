// Undo and redo in the main window: every command that changes the project is one step, and undoing
// it restores the sections, the settings, the selection and the modified mark exactly as they were.
#include <QLineEdit>

#include "DialogTestSupport.h"
#include "app/MainWindowFixture.h"
#include "io/SectionTableText.h"

using dunmalet::ProjectSettings;
namespace tabletext = dunmalet::tabletext;

namespace {

// Everything a user can see of the project, and its results.
struct State {
    std::string table;            // inputs, status and printed results of every section
    std::vector<std::string> messages;
    std::vector<double> weights;
    ProjectSettings settings;
    int selection;
    int modified;
    QString title, sections, errors;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os)
{
    *os << "selection " << s.selection << ", modified " << s.modified << ", title " << s.title.toStdString()
        << ", counts " << s.sections.toStdString() << "/" << s.errors.toStdString() << ", pile side "
        << s.settings.pileSide << ", gamma_b " << s.settings.gammaB << "\n" << s.table;
    for (const std::string& m : s.messages) *os << m << "\n";
}

class UndoRedo : public MainWindowTest {
protected:
    State Now() const
    {
        State s{tabletext::FormatProject(project, tabletext::kCsv), {}, {}, project.settings,
                window->Table().SelectionMark(), project.modified, window->windowTitle(),
                window->CountText(1040), window->CountText(1041)};
        for (const auto& section : project.Sections()) {
            s.messages.push_back(section->longitudinalMessage + "|" + section->transverseMessage);
            // A failed section keeps the cage quantities of its last done calculation, which nothing
            // shows; they are not part of what an undo restores.
            s.weights.push_back(section->IsDone() ? section->cageWeight : -1);
        }
        // The table shows what the project holds.
        for (int row = 0; row < window->Table().RowCount(); ++row)
            s.table += window->Table().CellText(row, 0) + window->Table().CellText(row, 18);
        return s;
    }
    static std::function<int(QDialog&)> Typing(std::vector<std::pair<const char*, std::string>> fields)
    {
        return [fields](QDialog& dialog) {
            for (const auto& [name, text] : fields) SetText(dialog, name, text);
            return PressOk(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }
    bool CanUndo() const { return window->IsCommandEnabled(cmd::kUndo); }
    bool CanRedo() const { return window->IsCommandEnabled(cmd::kRedo); }
};

TEST_F(UndoRedo, EachCommandUndoesToTheStateBeforeItAndRedoesToTheStateAfter)
{
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    OpenExample();
    EXPECT_FALSE(CanUndo());

    struct Command {
        const char* name;
        int row;   // selected before the command, -1: none
        std::function<void()> run;
    };
    const Command commands[] = {
        {"edit", 2, [&] {
             services.modalAnswer = Typing({{"width", "140"}, {"pileLoad", "1000"}});
             window->OnEditSection();
         }},
        {"add", -1, [&] {
             services.modalAnswer = Typing({{"width", "110"}, {"height", "60"}, {"masonryThickness", "64"},
                                            {"pileSpacing", "180"}, {"pileRows", "2"}, {"flatCageCount", "5"},
                                            {"cageLength", "3000"}, {"freeEndX", "25"}, {"freeEndY", "25"},
                                            {"spatialCageMark", "1"}, {"spatialCageCount", "1"},
                                            {"pileLoad", "300"}, {"wallLoad", "150"}, {"openingDistance", "0"},
                                            {"masonryModulus", "2200"}});
             window->OnAddSection();
         }},
        {"copy", 1, [&] { Press(Qt::Key_Insert); }},
        {"delete", 4, [&] {
             services.answers = {UiServices::Answer::Ok};
             Press(Qt::Key_Delete);
         }},
        {"settings", 5, [&] {
             services.modalAnswer = Typing({{"pileSide", "35"}, {"gammaB", "1,1"}});
             window->OnSettings();
         }},
        {"paste of two rows", 0, [&] {
             services.clipboard = "№\n1\t1\t60\t50\t51\t300\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500\n"
                                  "2\t0\t110\t40\t38\t180\t0\t2\t4\t5950\t25\t25\t8\t1\t600\t120\t0\t2500\n";
             Press(Qt::Key_V, Qt::ControlModifier);
         }},
    };
    std::vector<State> states;
    for (const Command& c : commands) {
        if (c.row >= 0) window->Table().SetRowSelectedFocused(c.row);
        else window->Table().SetSelectionMark(-1);
        states.push_back(Now());
        c.run();
        states.push_back(Now());
        const State& before = states[states.size() - 2];
        ASSERT_NE(states.back(), before) << c.name;
        EXPECT_TRUE(CanUndo()) << c.name;
        EXPECT_FALSE(CanRedo()) << c.name;
        EXPECT_EQ(project.modified, 1) << c.name;

        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Now(), before) << "undo " << c.name;
        EXPECT_TRUE(CanRedo()) << c.name;
        Press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Now(), states.back()) << "redo " << c.name;
    }
    // The states between the commands differ only in the selection the next command started from.
    std::vector<State> steps = {states.front()};
    for (size_t k = 1; k < states.size(); k += 2) steps.push_back(states[k]);
    for (State& s : steps) s.selection = 0;
    // All the way back, through the menu items and Ctrl+Shift+Z, and forward again.
    auto now = [&] {
        State s = Now();
        s.selection = 0;
        return s;
    };
    for (size_t k = steps.size() - 1; k > 0; --k) {
        EXPECT_TRUE(window->RunCommand(cmd::kUndo));
        EXPECT_EQ(now(), steps[k - 1]) << k;
    }
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(window->RunCommand(cmd::kUndo));
    EXPECT_EQ(Now(), states.front());   // as opened, with the first command's row: no "*", not modified
    for (size_t k = 1; k < steps.size(); ++k) {
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(now(), steps[k]) << k;
    }
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoRedo, TheSavedStateClearsTheMarkAndNewAndOpenClearTheHistory)
{
    OpenExample();
    window->Table().SetRowSelectedFocused(0);
    services.answers = {UiServices::Answer::Ok};
    window->OnDeleteSection();
    Press(Qt::Key_F2);
    EXPECT_EQ(project.modified, 0);
    // Undone, the project differs from its file again.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project.modified, 1);
    EXPECT_EQ(window->windowTitle(), "with-errors.dml* - " + QString::fromUtf8(CCalcDialog::kTitle));
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(project.modified, 0);

    // A new project starts without history; so does an opened one.
    window->OnNewProject();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    services.clipboard = "1\t1\t60\t50\t51\t300\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500";
    window->OnPasteFromClipboard();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(CanRedo());
    EXPECT_EQ(project.sectionCount, 0);
    EXPECT_EQ(project.modified, 0);
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kSaveProjectAs));   // the empty project's state
    window->OpenAtStartup(Example());
    EXPECT_EQ(project.sectionCount, 7);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoRedo, ARefusedPasteAndACancelledDialogAreNoSteps)
{
    OpenExample();
    services.clipboard = "=A1";
    window->OnPasteFromClipboard();
    services.modalAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    window->OnSettings();
    window->OnAddSection();
    services.answers = {UiServices::Answer::Cancel};
    window->OnDeleteSection();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(project.modified, 0);
}

// Undoing or redoing a change of the settings calculates every section again, with the progress the
// settings dialog has; "Отмена" there takes the step back and leaves everything as it was.
TEST_F(UndoRedo, ASettingsStepRecalculatesWithAProgressThatCanBeStopped)
{
    OpenExample();
    services.modalAnswer = Typing({{"pileSide", "35"}, {"gammaB", "1,1"}});
    window->OnSettings();
    const State changed = Now();
    services.progressTexts.clear();
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        const State before = Now();
        services.progressReports.clear();
        services.stopProgressAt = 2;
        Press(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(CanUndo(), undo);
        EXPECT_EQ(CanRedo(), !undo);

        services.stopProgressAt = SIZE_MAX;
        Press(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        EXPECT_NE(Now(), before);
        EXPECT_EQ(CanUndo(), !undo);
        EXPECT_EQ(CanRedo(), undo);
    }
    EXPECT_EQ(Now(), changed);
    EXPECT_EQ(services.progressTexts, std::vector<std::string>(4, "Пересчет сечений..."));
}

}  // namespace
