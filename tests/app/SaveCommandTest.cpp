// "Сохранить" to the project's own file, and the caption's mark of a modified project.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/MainWindowFixture.h"
#include "app/Utf8Path.h"

namespace {

using Answer = UiServices::Answer;

const QString kTitle = QString::fromUtf8(CCalcDialog::kTitle);

class SaveCommand : public MainWindowTest {
protected:
    // Deletes the selected row after its question.
    void DeleteSelected()
    {
        services.answers.push_back(Answer::Ok);
        window->OnDeleteSection();
    }
    std::uintmax_t Size(const std::string& path) const { return std::filesystem::file_size(Utf8Path(path)); }
    // Whatever the user's rights: a folder where the file was cannot be replaced by a file.
    void MakeOwnFileUnwritable()
    {
        std::filesystem::remove(Example());
        std::filesystem::create_directory(Example());
    }
};

TEST_F(SaveCommand, StandsAboveSaveAsWithItsKeyAndIsGrayedWithoutSections)
{
    auto* file = qobject_cast<QMenu*>(window->MenuAction(cmd::kSaveProject)->parent());
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    ASSERT_FALSE(items.isEmpty());
    const qsizetype save = items.indexOf(window->MenuAction(cmd::kSaveProject));
    ASSERT_GE(save, 0);
    EXPECT_EQ(items.at(save + 1), window->MenuAction(cmd::kSaveProjectAs));
    EXPECT_EQ(items.at(save)->text(), "Сохранить                F2");
    EXPECT_FALSE(window->IsCommandEnabled(cmd::kSaveProject));
    OpenExample();
    EXPECT_TRUE(window->IsCommandEnabled(cmd::kSaveProject));
}

TEST_F(SaveCommand, F2WritesTheOwnFileWithoutADialogAndClearsTheMark)
{
    OpenExample();
    EXPECT_EQ(window->windowTitle(), "with-errors.dml - " + kTitle);
    DeleteSelected();
    EXPECT_EQ(window->windowTitle(), "with-errors.dml* - " + kTitle);
    EXPECT_EQ(project.modified, 1);

    Press(Qt::Key_F2);
    EXPECT_TRUE(services.saveTypes.empty());
    EXPECT_EQ(Size(Example()), 890u - 92u);
    EXPECT_EQ(project.modified, 0);
    EXPECT_EQ(window->windowTitle(), "with-errors.dml - " + kTitle);
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Удалить сечение?"});
}

TEST_F(SaveCommand, WithoutAFileItAsksForOneAsSaveAsDoes)
{
    OpenExample();
    window->Table().SetSelectionMark(-1);
    window->OnCopyToClipboard();
    window->OnNewProject();
    EXPECT_EQ(window->windowTitle(), kTitle);
    window->OnPasteFromClipboard();
    EXPECT_EQ(window->windowTitle(), kTitle + "*");

    services.savePaths = {std::nullopt};
    Press(Qt::Key_F2);
    EXPECT_EQ(services.saveTypes.size(), 1u);
    EXPECT_EQ(window->windowTitle(), kTitle + "*");

    services.savePaths = {Path("новый.dml")};
    Press(Qt::Key_F2);
    EXPECT_EQ(window->windowTitle(), "новый.dml - " + kTitle);
    // From now on the project has its file.
    DeleteSelected();
    Press(Qt::Key_F2);
    EXPECT_EQ(services.saveTypes.size(), 2u);
    EXPECT_EQ(Size(Path("новый.dml")), 890u - 92u);
}

TEST_F(SaveCommand, AFailedWriteKeepsTheFileAndTheMark)
{
    OpenExample();
    DeleteSelected();
    MakeOwnFileUnwritable();
    Press(Qt::Key_F2);
    EXPECT_EQ(services.Texts(), (std::vector<std::string>{"Удалить сечение?", CannotCreateText(Example(), EISDIR)}));
    EXPECT_TRUE(std::filesystem::is_directory(Example()));
    EXPECT_EQ(project.modified, 1);
    EXPECT_EQ(window->windowTitle(), "with-errors.dml* - " + kTitle);
}

// Exit and "Новый" answered "Да" save as "Сохранить" does, without a dialog; a failed write keeps the
// program running and the project as it is.
TEST_F(SaveCommand, ExitAndNewAnsweredYesWriteTheOwnFile)
{
    for (const bool exit : {false, true}) {
        SCOPED_TRACE(exit ? "exit" : "new");
        std::filesystem::remove_all(Example());
        std::filesystem::copy_file(DUNMALET_SOURCE_DIR "/examples/with-errors.dml", Example());
        OpenExample();
        DeleteSelected();
        MakeOwnFileUnwritable();
        const auto leave = [&] {
            services.answers = {Answer::Yes};
            if (exit) window->OnExit();
            else window->OnNewProject();
        };
        leave();
        EXPECT_FALSE(window->HasEnded());
        EXPECT_EQ(project.sectionCount, 7);
        EXPECT_EQ(services.Texts().back(), CannotCreateText(Example(), EISDIR));

        std::filesystem::remove(Example());
        leave();
        EXPECT_EQ(window->HasEnded(), exit);
        EXPECT_EQ(project.sectionCount, 0);
        EXPECT_TRUE(services.saveTypes.empty());
        EXPECT_EQ(Size(Example()), 890u - 92u);
    }
}

TEST_F(SaveCommand, NewDropsTheFileSoSaveNoLongerWritesIt)
{
    OpenExample();
    window->OnNewProject();
    window->OnPasteFromClipboard();   // nothing on the clipboard: refused
    services.clipboard = "1\t1\t60\t50\t51\t300\t0\t1\t3\t4450\t25\t25\t1\t4\t200\t90\t0\t2500";
    window->OnPasteFromClipboard();
    services.savePaths = {std::nullopt};
    Press(Qt::Key_F2);
    EXPECT_EQ(services.saveTypes.size(), 1u);
    EXPECT_EQ(Size(Example()), 890u);
}

// A byte of the order number that Windows-1251 leaves undefined reads as U+FFFD and would be saved
// as "?" without a word: every save is refused with the settings dialog's message until the order
// number is edited there.
TEST_F(SaveCommand, AnOrderNumberTheFileCannotKeepStopsEverySaveUntilItIsEdited)
{
    std::string bytes;
    {
        std::ifstream in(Example(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = 18;  // the order number's text
    ASSERT_EQ(bytes.substr(at, 6), "24-117");
    bytes[at + 2] = '\x98';
    std::ofstream(Example(), std::ios::binary) << bytes;
    OpenExample();
    DeleteSelected();
    const std::string refusal = "Символ «\xEF\xBF\xBD» нельзя записать в файл проекта";

    services.messages.clear();
    Press(Qt::Key_F2);
    services.answers = {Answer::Yes};
    window->OnExit();
    window->OnSaveProjectAs();
    EXPECT_EQ(services.Texts(), (std::vector<std::string>{refusal, "Сохранить данные?", refusal, refusal}));
    EXPECT_TRUE(services.saveTypes.empty());
    EXPECT_FALSE(window->HasEnded());
    EXPECT_EQ(project.modified, 1);
    EXPECT_EQ(Size(Example()), 890u);

    // The settings dialog shows the character and refuses it alike; edited, the save goes through.
    std::vector<std::string> dialogTexts;
    services.modalAnswer = [&](QDialog& dialog) {
        auto* order = dialog.findChild<QLineEdit*>(QStringLiteral("orderNumber"));
        dialogTexts.push_back(order->text().toStdString());
        dialog.accept();
        if (dialog.result() == QDialog::Accepted) return dialog.result();
        order->setText(order->text().replace(QChar(0xFFFD), QLatin1Char('-')));
        dialog.accept();
        return dialog.result();
    };
    services.messages.clear();
    window->OnSettings();
    EXPECT_EQ(dialogTexts, std::vector<std::string>{"24\xEF\xBF\xBD" "117 Жилой дом по ул. Садовой"});
    EXPECT_EQ(services.Texts(), std::vector<std::string>{refusal});
    services.messages.clear();
    Press(Qt::Key_F2);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(project.modified, 0);
    EXPECT_EQ(Size(Example()), 890u - 92u);
}

}  // namespace
