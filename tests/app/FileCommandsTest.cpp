// New, open, save and exit: their questions, the answers, and what each answer leaves behind.
#include <QLabel>
#include <QLineEdit>

#include "app/MainWindowFixture.h"
#include "io/ProjectFile.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;

namespace {

using Answer = UiServices::Answer;
using Buttons = UiServices::Buttons;
using Icon = UiServices::Icon;

const QString kTitle = QString::fromUtf8(CCalcDialog::kTitle);

}  // namespace

// The sets are compared whole, so a command or button that is enabled too early fails here as
// surely as one that is missing.
TEST_F(MainWindowTest, FreshStartShowsAnEmptyProjectWithOnlyTheAlwaysAvailableCommands)
{
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_EQ(window->CountText(1040), "0");
    EXPECT_EQ(window->CountText(1041), "0");
    EXPECT_EQ(window->CountText(CCalcDialog::kRemarkCountField), "0");
    EXPECT_EQ(window->Table().RowCount(), 0);
    EXPECT_EQ(EnabledCommands(), kAlwaysOn);
    EXPECT_EQ(EnabledButtons(), std::set<int>{button::kAdd});
    EXPECT_EQ(project.modified, 0);
}

TEST_F(MainWindowTest, OpenFillsTheTableSelectsTheFirstRowAndNamesTheFile)
{
    // Only a path is scripted. The project is unmodified, so a question about saving would find no
    // answer and fail the test.
    services.openPaths.push_back(Example());
    window->OnOpenProject();

    ASSERT_EQ(services.openTypes.size(), 1u);
    EXPECT_EQ(services.openTypes[0].description, "Файлы *.dml");
    EXPECT_EQ(services.openTypes[0].pattern, "*.dml");
    EXPECT_EQ(services.openTypes[0].extension, "dml");
    EXPECT_EQ(window->windowTitle(), "with-errors.dml - " + kTitle);
    EXPECT_EQ(window->Table().RowCount(), 8);
    EXPECT_EQ(window->Table().CellText(7, 18), "Ошибка");
    EXPECT_EQ(window->Table().SelectionMark(), 0);
    EXPECT_EQ(window->Table().FocusedRow(), 0);
    EXPECT_EQ(window->CountText(1040), "8");
    EXPECT_EQ(window->CountText(1041), "1");
    EXPECT_EQ(window->CountText(CCalcDialog::kRemarkCountField), "7") << "the sample's free ends are all short";
    // "Замечаний" stands to the right of "Ошибок".
    const QLabel* errors = nullptr;
    const QLabel* remarks = nullptr;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("Ошибок")) errors = l;
        if (l->text() == QStringLiteral("Замечаний")) remarks = l;
    }
    // An assertion rather than an expectation, because both pointers are dereferenced next.
    ASSERT_TRUE(errors && remarks);
    EXPECT_GT(remarks->x(), errors->x());
    EXPECT_EQ(remarks->y(), errors->y());
    // A count of more digits than its narrow field shows must show its first ones.
    for (const QLineEdit* count : window->findChildren<QLineEdit*>()) EXPECT_EQ(count->cursorPosition(), 0);
    EXPECT_EQ(project.modified, 0);
    EXPECT_EQ(EnabledCommands().size(), std::size(kAllCommands));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindowTest, FailedOpenShowsItsMessageAndLeavesTheWindowAsItWas)
{
    OpenExample();
    window->SetModified();
    const std::string garbage = Path("garbage.dml");
    std::ofstream(garbage) << "not a project at all, but long enough to be read as one .............";
    // Taken after SetModified, so it is the state of a modified project that both failures must
    // leave untouched.
    const std::set<int> before = EnabledCommands();

    struct Case {
        std::string path;
        std::string message;
    };
    for (const Case& c : {Case{Path("missing.dml"), CannotOpenText(Path("missing.dml"))},
                          Case{garbage, "Неправильный формат файла."}}) {
        services.messages.clear();
        // The project stays modified after the first failure, so each round is asked about saving
        // again and needs its own answer. That question is message 0 and the failure is message 1.
        services.answers = {Answer::No};   // do not save first
        services.openPaths.push_back(c.path);
        window->OnOpenProject();
        ASSERT_EQ(services.messages.size(), 2u) << c.path;
        EXPECT_EQ(services.messages[1].text, c.message);
        EXPECT_EQ(services.messages[1].buttons, Buttons::Ok);
        EXPECT_EQ(services.messages[1].icon, Icon::Exclamation);
        EXPECT_EQ(window->Table().RowCount(), 8);
        EXPECT_EQ(project.sectionCount, 8);
        EXPECT_EQ(window->CountText(1040), "8");
        EXPECT_EQ(window->windowTitle(), "with-errors.dml* - " + kTitle);
        EXPECT_EQ(project.modified, 1);
        EXPECT_EQ(EnabledCommands(), before);
    }
}

// Yes leads to a save dialog although the project already has a file, and the command ends after
// the save. No open path is scripted, so an open dialog would fail the test as well as leave an
// entry in openTypes.
TEST_F(MainWindowTest, OpenWithModifiedProjectAnsweredYesSavesAndOpensNothing)
{
    OpenExample();
    window->SetModified();
    services.answers = {Answer::Yes};
    services.savePaths.push_back(Path("saved.dml"));
    window->OnOpenProject();

    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Сохранить данные?"});
    EXPECT_EQ(services.messages[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_TRUE(FileExists(Path("saved.dml")));
    EXPECT_TRUE(services.openTypes.empty());
    EXPECT_EQ(window->windowTitle(), "saved.dml - " + kTitle);
    EXPECT_EQ(project.modified, 0);
}

TEST_F(MainWindowTest, OpenCancelledChangesNothing)
{
    services.openPaths.push_back(std::nullopt);
    window->OnOpenProject();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_EQ(EnabledCommands(), kAlwaysOn);
}

TEST_F(MainWindowTest, SaveAsOnAnEmptyProjectSaysThereIsNoData)
{
    // The check for data comes before the dialog: no save path is scripted, and none must be asked
    // for.
    window->OnSaveProjectAs();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Нет исходных данных"});
    EXPECT_TRUE(services.saveTypes.empty());
}

TEST_F(MainWindowTest, CancelledSaveAsKeepsTheModifiedMarkSoExitStillAsks)
{
    OpenExample();
    window->SetModified();
    // The user closes the save dialog without a choice. That is not an error, so no message may
    // appear, but the work is still unsaved.
    services.savePaths.push_back(std::nullopt);
    window->OnSaveProjectAs();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(project.modified, 1);

    // Had the cancelled save cleared the mark, exit would ask the question for an unmodified
    // project instead, "Выйти из программы?".
    services.answers = {Answer::Cancel};
    window->OnExit();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Сохранить данные?"});
    EXPECT_FALSE(window->HasEnded());
}

TEST_F(MainWindowTest, SaveAsWritesTheFileNamesItInTheCaptionAndClearsTheMark)
{
    OpenExample();
    window->SetModified();
    services.savePaths.push_back(Path("objekt.dml"));
    window->OnSaveProjectAs();
    EXPECT_TRUE(FileExists(Path("objekt.dml")));
    EXPECT_EQ(window->windowTitle(), "objekt.dml - " + kTitle);
    EXPECT_EQ(project.modified, 0);

    // The folder does not exist, so the write fails. The caption must keep the name of the last
    // file written, with the star of the unsaved change, and not take the name that failed.
    services.savePaths.push_back(Path("no-such-folder/x.dml"));
    window->SetModified();
    window->OnSaveProjectAs();
    // The messages of the whole test are compared, which also shows that the successful save above
    // said nothing.
    EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotCreateText(Path("no-such-folder/x.dml"))});
    EXPECT_EQ(project.modified, 1);
    EXPECT_EQ(window->windowTitle(), "objekt.dml* - " + kTitle);
}

// Exit and "Новый" with a modified project: the work is only thrown away once it is safe.
struct LeaveCase {
    const char* name;
    Answer answer;
    std::optional<std::string> savePath;   // relative to the test folder; nullopt: dialog cancelled
    bool askSave;                          // a save dialog is expected
    bool goesOn;                           // the program ends / the project is emptied
    // Messages after the save question, in order. The text "cannot create" is a marker that
    // CheckMessagesAndFile replaces with the real message.
    std::vector<std::string> extraMessages;
};

const LeaveCase kLeaveCases[] = {
    {"Cancel", Answer::Cancel, std::nullopt, false, false, {}},
    {"No", Answer::No, std::nullopt, false, true, {}},
    {"YesThenDialogCancelled", Answer::Yes, std::nullopt, true, false, {}},
    {"YesAndWritten", Answer::Yes, "kept.dml", true, true, {}},
    {"YesButCannotCreate", Answer::Yes, "no-such-folder/kept.dml", true, false, {"cannot create"}},
};

// Each row runs against both exit and a new project, since the two share the same question and the
// same rule. Script must run before the command, and CheckMessagesAndFile after it.
class LeaveModifiedProject : public MainWindowTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // A modified project without a file of its own, so that saving asks for a path: the example's
    // rows pasted into a new project.
    void Script()
    {
        OpenExample();
        // With the mark at -1 the copy takes all the rows, which the count of 8 below confirms.
        window->Table().SetSelectionMark(-1);
        window->OnCopyToClipboard();
        // The example is unmodified here, so this asks nothing and uses up no answer. The copied
        // rows survive in the fake clipboard.
        window->OnNewProject();
        window->OnPasteFromClipboard();
        // A failed assertion in a helper only leaves the helper; the test that called Script still
        // goes on.
        ASSERT_EQ(project.sectionCount, 8);
        ASSERT_EQ(project.modified, 1);
        services.answers = {GetParam().answer};
        // Nothing is queued when no dialog is expected, so an unexpected one fails the test. An
        // expected dialog without a path gets nullopt, which is a cancel.
        if (GetParam().askSave) services.savePaths.push_back(GetParam().savePath ? std::optional(Path(*GetParam().savePath)) : std::nullopt);
    }
    void CheckMessagesAndFile()
    {
        std::vector<std::string> expected{"Сохранить данные?"};
        // The full message contains a path in the test's own folder, known only at run time, so
        // the constant table cannot hold it.
        for (const std::string& m : GetParam().extraMessages)
            expected.push_back(m == "cannot create" ? CannotCreateText(Path(*GetParam().savePath)) : m);
        EXPECT_EQ(services.Texts(), expected);
        EXPECT_EQ(services.saveTypes.size(), GetParam().askSave ? 1u : 0u);
        // A path alone is not enough: YesButCannotCreate has one too, but no file can come of it.
        if (GetParam().savePath && GetParam().goesOn) {
            EXPECT_TRUE(FileExists(Path(*GetParam().savePath)));
        }
    }
};

TEST_P(LeaveModifiedProject, Exit)
{
    Script();
    window->OnExit();
    CheckMessagesAndFile();
    EXPECT_EQ(window->HasEnded(), GetParam().goesOn);
    // Ending also empties the project; a refused exit must leave all eight sections.
    EXPECT_EQ(project.sectionCount, GetParam().goesOn ? 0 : 8);
}

TEST_P(LeaveModifiedProject, NewProject)
{
    Script();
    window->OnNewProject();
    CheckMessagesAndFile();
    // Whatever the answer, starting a new project must never end the program.
    EXPECT_FALSE(window->HasEnded());
    if (GetParam().goesOn) {
        EXPECT_EQ(project.sectionCount, 0);
        EXPECT_EQ(window->Table().RowCount(), 0);
        EXPECT_EQ(window->CountText(1040), "0");
        EXPECT_EQ(window->CountText(1041), "0");
        EXPECT_EQ(window->windowTitle(), kTitle);
        EXPECT_EQ(project.modified, 0);
        EXPECT_EQ(EnabledCommands(), kAlwaysOn);
    } else {
        EXPECT_EQ(project.sectionCount, 8);
        EXPECT_EQ(window->Table().RowCount(), 8);
        EXPECT_EQ(project.modified, 1);
    }
}

// The row's name becomes part of the test's name, as in Answers/LeaveModifiedProject.Exit/Cancel.
// Names must therefore be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, LeaveModifiedProject, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ExitOfAnUnmodifiedProjectAsksWhetherToLeave)
{
    OpenExample();
    services.answers = {Answer::No};
    // Escape takes the same way as the exit command. With nothing to save the question is only
    // whether to leave, with Yes and No and no Cancel.
    Press(Qt::Key_Escape);
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Выйти из программы?"});
    EXPECT_EQ(services.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_FALSE(window->HasEnded());

    // The window's close box asks the same.
    services.answers = {Answer::Yes};
    window->close();
    // The messages were not cleared, so the second one is the question asked by the close box.
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(window->HasEnded());
    EXPECT_EQ(project.sectionCount, 0);
}

// No answer is scripted: emptying an unmodified project loses nothing, and a question would fail
// the test.
TEST_F(MainWindowTest, NewOnAnUnmodifiedProjectEmptiesItWithoutAsking)
{
    OpenExample();
    window->OnNewProject();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(project.sectionCount, 0);
    EXPECT_EQ(window->windowTitle(), kTitle);
}

TEST_F(MainWindowTest, AFileNamedAtStartUpIsOpenedOrItsFailureShown)
{
    // The path comes from outside, so no dialog is involved and only the failure itself is shown.
    window->OpenAtStartup(Path("missing.dml"));
    EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotOpenText(Path("missing.dml"))});
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_EQ(EnabledCommands(), kAlwaysOn);
    EXPECT_TRUE(services.openTypes.empty());
}

// "Отмена" while an opened file's sections are calculated or the table is filled with them: the
// project, its settings, the table and the caption stay those of before, and nothing is shown.
TEST_F(MainWindowTest, OpenStoppedInItsProgressLeavesTheProjectAsItWas)
{
    OpenExample();
    const double rb = project.tables.rb;
    // The address is kept to tell the same section from an equal copy; the values are copied
    // separately, because the section itself may be replaced later on.
    const Section* first = project.Sections()[0].get();
    const Section firstBefore = *first;
    const ProjectSettings settings = project.settings;
    const std::string title = window->windowTitle().toStdString();

    // A project that differs in everything: another file with other settings and fewer sections.
    Project other;
    // Settings and section count both differ from the open project, 1 section against 8, so
    // anything of the new file left behind after the stop shows up below.
    other.settings.pileSide = 25;
    other.settings.concreteClass = project.settings.concreteClass + 1;
    other.AppendSection().CopyInputsFrom(*first);
    ASSERT_EQ(SaveProjectToPath(other, Path("other.dml")), SaveOutcome::Written);

    // The calculation reports first, then the filling of the table goes on along the same bar. A
    // stop in the calculation leaves the very sections; one in the filling puts back their copies.
    const struct {
        std::size_t stopAt;
        const char* stage;
        bool sameSections;
    } cases[] = {{1, "calculation", true}, {2, "table", false}};
    for (const auto& c : cases) {
        services.progressTexts.clear();
        // The stop is counted by the size of this vector, so it has to start empty in each round
        // for stopAt to mean the first or second report of this opening.
        services.progressReports.clear();
        services.stopProgressAt = c.stopAt;
        window->OpenAtStartup(Path("other.dml"));
        EXPECT_EQ(services.progressTexts, std::vector<std::string>{"Открытие проекта..."}) << c.stage;
        // Exactly stopAt reports: once the answer was to stop, no further one may come, neither
        // from the calculation nor from the table.
        ASSERT_EQ(services.progressReports.size(), c.stopAt) << c.stage;
        // Runs only for the second case, where it compares reports 0 and 1: the amount done grows
        // while the total stays, so both stages share one bar.
        for (std::size_t i = 1; i < c.stopAt; ++i) {
            EXPECT_LT(services.progressReports[i - 1].first, services.progressReports[i].first) << c.stage;
            EXPECT_EQ(services.progressReports[i - 1].second, services.progressReports[i].second) << c.stage;
        }
        EXPECT_TRUE(services.messages.empty()) << c.stage;
        const Section& now = *project.Sections()[0];
        if (c.sameSections) {
            // Checked only for the stop in the calculation. After a stop in the filling the
            // sections are copies at other addresses, so the values below are what counts.
            EXPECT_EQ(&now, first) << c.stage;
        }
        // The cast limits the comparison to the inputs; the calculated side is checked by the two
        // lines that follow.
        EXPECT_EQ(static_cast<const dunmalet::SectionInputs&>(now), firstBefore) << c.stage;
        EXPECT_EQ(now.IsDone(), firstBefore.IsDone()) << c.stage;
        EXPECT_EQ(now.cageWeight, firstBefore.cageWeight) << c.stage;
        EXPECT_EQ(project.sectionCount, 8) << c.stage;
        EXPECT_EQ(project.settings, settings) << c.stage;
        EXPECT_EQ(project.fileName, "with-errors.dml") << c.stage;
        EXPECT_EQ(window->Table().RowCount(), 8) << c.stage;
        EXPECT_EQ(window->windowTitle().toStdString(), title) << c.stage;
        // The tables are state of the project as well, so they must go back together with the
        // settings.
        EXPECT_EQ(project.tables.rb, rb) << c.stage;
    }
}
