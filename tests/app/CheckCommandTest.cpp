// The reinforcement check from the "Расчет" menu and its key.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "app/MainWindowFixture.h"
#include "ui/CCheckDlg.h"

TEST_F(MainWindowTest, ReinforcementCheckIsACalculationCommandOnKeyA)
{
    QAction* action = window->MenuAction(cmd::kCheckReinforcement);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "Проверка армирования A");
    bool inCalculationMenu = false;
    // The action must be in the menu with this very title; being known to the window is not
    // enough.
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("Расчет") && menu->actions().contains(action)) inCalculationMenu = true;
    EXPECT_TRUE(inCalculationMenu);

    // Nothing to check in an empty project: grayed, and its key does nothing.
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kCheckReinforcement));
    Press(Qt::Key_A);
    EXPECT_TRUE(services.modalTitles.empty());

    OpenExample();
    // Takes away the selection, to show that the command depends on the project's sections and not
    // on a selected row.
    window->Table().SetSelectionMark(-1);
    Repaint();
    EXPECT_TRUE(window->IsCommandEnabled(cmd::kCheckReinforcement)) << "no selection needed";
    std::string shown;
    // Runs in place of the modal dialog, once for each key press below. It keeps the shown text
    // and clicks "Печать", so two presses give two titles and two print runs, and `shown` holds
    // the text of the second.
    services.modalAnswer = [&](QDialog& d) {
        shown = d.findChild<QTextEdit*>()->toPlainText().toStdString();
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Печать")) b->click();
        return int(QDialog::Accepted);
    };
    Press(Qt::Key_A);
    // U+0424 is the Cyrillic letter Ф, which sits on the A key of a Russian keyboard.
    Press(0x0424);   // the same key on a Russian layout
    EXPECT_EQ(services.modalTitles, (std::vector<QString>{"Проверка армирования", "Проверка армирования"}));
    // The figures agree with each other: nine bars of 10 mm have 9 × 0.785 = 7.07 cm², b·h0 is 200
    // × 71.0 = 14200 cm², so the share is 0.05 % and the 0.10 % minimum is 14.20 cm².
    EXPECT_NE(shown.find("Сечение 7:\n    нижняя арматура 9Ø10 A-III (A400): 7.07 см² (0.05 %) < 14.20 см² "
                         "(0.10 % b·h0, b·h0 = 200 × 71.0 см²)"),
              std::string::npos)
        << shown;
    // A section without results is still listed, with a note in place of findings.
    EXPECT_NE(shown.find("Сечение 8: не рассчитано"), std::string::npos);
    EXPECT_EQ(services.printDialog.runs, 2);
    EXPECT_EQ(services.printDialog.lastPageCount, 4) << "the norms and the findings of seven sections";
    // Checking and printing must not make the program ask to save the project.
    EXPECT_FALSE(project.modified) << "the check changes nothing";
}
