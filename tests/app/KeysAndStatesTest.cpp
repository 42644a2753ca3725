// Accelerators and command states: a grayed command never runs, whatever key asks for it.
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include "app/MainWindowFixture.h"

TEST_F(MainWindowTest, GrayedCommandsIgnoreTheirKeys)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Key& k : {Key{Qt::Key_P, Qt::NoModifier}, Key{Qt::Key_S, Qt::NoModifier},
                         Key{Qt::Key_P, Qt::ControlModifier}, Key{Qt::Key_D, Qt::ControlModifier},
                         Key{Qt::Key_S, Qt::ControlModifier}})
        Press(k.key, k.modifiers);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.modalTitles.empty());
    EXPECT_TRUE(services.saveTypes.empty());
}

TEST_F(MainWindowTest, LetterKeysReachTheirCommandsWhileTheTableHasTheFocus)
{
    OpenExample();
    window->Table().SetRowSelectedFocused(7);   // the failed section
    Press(Qt::Key_P);                            // calculation printout
    Press(Qt::Key_D, Qt::ControlModifier);       // export
    Press(Qt::Key_P, Qt::ControlModifier);       // table printout
    EXPECT_EQ(services.Texts(),
              (std::vector<std::string>{kRowEightFails, kRowEightFails, kRowEightFails}));
    Press(Qt::Key_S);
    EXPECT_EQ(services.modalTitles.size(), 1u);
    Press(Qt::Key_F1, Qt::NoModifier, window->Button(button::kAdd));
    EXPECT_EQ(services.shellOpened.size(), 1u);
    // With a modifier a letter is another key: Shift+P is nothing.
    Press(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(services.messages.size(), 3u);
}

TEST_F(MainWindowTest, ARepaintWithoutSelectionGraysTheSelectionCommandsOnly)
{
    OpenExample();
    window->Table().SetSelectionMark(-1);
    Repaint();
    const std::set<int> selection = {cmd::kDeleteSection, cmd::kCopySection, cmd::kShowResults,
                                     cmd::kPrintCalculation, cmd::kEditSection, cmd::kShowScheme};
    for (int c : kAllCommands) EXPECT_EQ(window->IsCommandEnabled(c), !selection.count(c)) << c;
    EXPECT_EQ(EnabledButtons(), std::set<int>{button::kAdd});

    window->Table().SetRowSelectedFocused(2);
    Repaint();
    EXPECT_EQ(EnabledCommands().size(), std::size(kAllCommands));
    EXPECT_EQ(EnabledButtons().size(), 7u);

    // Esc runs exit, which asks, instead of closing the window.
    services.answers = {UiServices::Answer::No};
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window->HasEnded());
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Выйти из программы?"});
}

TEST_F(MainWindowTest, SectionKeysReachTheSectionCommands)
{
    window->show();
    OpenExample();
    window->Table().SetRowSelectedFocused(2);
    Press(Qt::Key_Return);   // the default button "Изменить"
    Press(Qt::Key_E);
    Press(Qt::Key_C);
    EXPECT_EQ(services.modalTitles.size(), 3u);
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(services.modalTitles.size(), 4u);
    Press(Qt::Key_Plus);     // the "+" of the main keyboard is no accelerator
    EXPECT_EQ(services.modalTitles.size(), 4u);

    Press(Qt::Key_Insert);
    EXPECT_EQ(window->Table().RowCount(), 9);
    services.answers = {UiServices::Answer::Cancel};
    Press(Qt::Key_Delete);
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Удалить сечение?"});
    EXPECT_EQ(window->Table().RowCount(), 9);
}

TEST_F(MainWindowTest, TheCaptionBandLinesUpWithTheTableColumns)
{
    // Every column ends where a frame of the band ends (neighbouring frames share their edge),
    // within the rounding of dialog units.
    std::set<int> frameEnds;
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) frameEnds.insert(frame->x() + frame->width());
    int end = 0;
    for (int c = 0; c < CMyListCtrl::kColumnCount; ++c) {
        end += CMyListCtrl::kColumnWidths[c];
        const bool found =
            std::any_of(frameEnds.begin(), frameEnds.end(), [&](int x) { return std::abs(x - end) <= 2; });
        EXPECT_TRUE(found) << "column " << c << " ending at " << end;
    }
    EXPECT_EQ(window->Table().geometry(), QRect(0, 108, 1124, 627 - 108 - 25));
}

TEST_F(MainWindowTest, LettersOfARussianLayoutActAsTheLatinLettersOnTheSameKeys)
{
    OpenExample();
    window->Table().SetRowSelectedFocused(0);
    Press(0x0421);                          // С: edit
    Press(0x0423);                          // У: edit
    Press(0x041A);                          // К: results
    Press(0x042B);                          // Ы: scheme
    Press(0x0429, Qt::ShiftModifier);       // Щ: settings
    EXPECT_EQ(services.modalTitles.size(), 5u);
    EXPECT_EQ(services.modalTitles[2], "Результаты расчета");
    EXPECT_EQ(services.modalTitles[4], "Начальные настройки для расчета");

    Press(0x0417);                          // З: calculation printout of the done first row
    EXPECT_EQ(services.printDialog.runs, 1);
    Press(0x0417, Qt::ControlModifier);     // Ctrl+З: table printout, refused for the failed row
    Press(0x0412, Qt::ControlModifier);     // Ctrl+В: export, refused as well
    EXPECT_EQ(services.Texts(), (std::vector<std::string>{kRowEightFails, kRowEightFails}));

    services.savePaths.push_back(std::nullopt);
    services.openPaths.push_back(std::nullopt);
    Press(0x042B, Qt::ControlModifier);     // Ctrl+Ы: save as
    Press(0x0429, Qt::ControlModifier);     // Ctrl+Щ: open
    EXPECT_EQ(services.saveTypes.size(), 1u);
    EXPECT_EQ(services.openTypes.size(), 1u);
    Press(0x0422, Qt::ControlModifier);     // Ctrl+Т: new
    EXPECT_EQ(window->Table().RowCount(), 0);
}
