// The recent projects of the "Файл" menu and a project file dropped on the window.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "app/MainWindowFixture.h"

namespace {

using Answer = UiServices::Answer;

class RecentAndDrop : public MainWindowTest {
protected:
    std::vector<std::string> RecentTexts() const
    {
        std::vector<std::string> texts;
        for (int k = 0; window->RecentAction(k); ++k) texts.push_back(window->RecentAction(k)->text().toStdString());
        return texts;
    }
    // A copy of the example under another name.
    std::string CopyOfExample(const std::string& name) const
    {
        std::filesystem::copy_file(Example(), Path(name));
        return Path(name);
    }
    // The size of the example file once one of its eight sections is deleted.
    static constexpr std::uintmax_t kSevenSections = 890u - 92u;
    void DeleteFirstSection()
    {
        services.answers.push_back(Answer::Ok);
        window->Table().SetRowSelectedFocused(0);
        window->OnDeleteSection();
    }
    void Drop(const std::vector<std::string>& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
        data.setUrls(urls);
        // As the desktop delivers a drop: the drag enters, then it is dropped where it was let in.
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) return;
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
    }
};

TEST_F(RecentAndDrop, OpenedAndSavedProjectsComeFirstAboveExitAndOutliveTheWindow)
{
    EXPECT_TRUE(RecentTexts().empty());
    OpenExample();
    services.savePaths = {Path("objekt.dml")};
    window->OnSaveProjectAs();
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"1 objekt.dml", "2 with-errors.dml"}));
    EXPECT_EQ(window->RecentAction(0)->statusTip().toStdString(), Path("objekt.dml"));

    // At the bottom of "Файл", right above "Выход".
    auto* file = qobject_cast<QMenu*>(window->MenuAction(cmd::kExit)->parent());
    const QList<QAction*> items = file->actions();
    EXPECT_EQ(items.at(items.size() - 2), window->RecentAction(1));
    EXPECT_EQ(items.at(items.size() - 3), window->RecentAction(0));
    EXPECT_EQ(items.last(), window->MenuAction(cmd::kExit));

    // Kept in the configuration folder for the next run.
    EXPECT_TRUE(FileExists(services.configDir + "/recent.conf"));
    window = std::make_unique<CCalcDialog>(project, services);
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"1 objekt.dml", "2 with-errors.dml"}));

    // Eight at most, the most recent first, each once.
    for (int k = 1; k <= 9; ++k) window->OpenAtStartup(CopyOfExample("p" + std::to_string(k) + ".dml"));
    window->OpenAtStartup(Path("p5.dml"));
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"1 p5.dml", "2 p9.dml", "3 p8.dml", "4 p7.dml", "5 p6.dml",
                                                       "6 p4.dml", "7 p3.dml", "8 p2.dml"}));
}

TEST_F(RecentAndDrop, ARecentItemOpensAfterTheQuestionAndAMissingFileLeavesTheList)
{
    window->OpenAtStartup(CopyOfExample("a.dml"));
    OpenExample();
    window->SetModified();
    services.answers = {Answer::Cancel};
    window->RecentAction(1)->trigger();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Сохранить данные?"});
    EXPECT_EQ(window->windowTitle().toStdString(), "with-errors.dml* - Дунмалет 1.3");

    services.answers = {Answer::No};
    window->RecentAction(1)->trigger();
    EXPECT_EQ(window->windowTitle().toStdString(), "a.dml - Дунмалет 1.3");
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"1 a.dml", "2 with-errors.dml"}));

    services.messages.clear();
    std::filesystem::remove(Example());
    window->RecentAction(1)->trigger();
    EXPECT_EQ(services.Texts(), std::vector<std::string>{CannotOpenText(Example())});
    EXPECT_EQ(RecentTexts(), std::vector<std::string>{"1 a.dml"});
    EXPECT_EQ(window->windowTitle().toStdString(), "a.dml - Дунмалет 1.3");
    EXPECT_EQ(project.sectionCount, 8);
}

// The menu, the menu bar and the accessibility bridge hear of a triggered item after the window's
// slot, which rebuilds the list: the item must outlive its own signal.
TEST_F(RecentAndDrop, ARecentItemOutlivesTheRebuildItsOwnSlotMakes)
{
    window->OpenAtStartup(CopyOfExample("a.dml"));
    OpenExample();
    QPointer<QAction> item = window->RecentAction(1);
    bool heardAfter = false;
    QObject::connect(item, &QAction::triggered, [&] { heardAfter = true; });
    item->trigger();
    EXPECT_EQ(window->windowTitle().toStdString(), "a.dml - Дунмалет 1.3");
    EXPECT_TRUE(heardAfter);
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"1 a.dml", "2 with-errors.dml"}));
    auto* file = qobject_cast<QMenu*>(window->MenuAction(cmd::kExit)->parent());
    EXPECT_FALSE(file->actions().contains(item.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item.isNull());
}

TEST_F(RecentAndDrop, ADroppedProjectOpensAsOpenWouldAndAnythingElseIsIgnored)
{
    std::ofstream(Path("notes.txt")) << "not a project";
    Drop({Path("notes.txt")});
    EXPECT_EQ(project.sectionCount, 0);
    EXPECT_TRUE(services.messages.empty());

    Drop({Path("notes.txt"), Example()});
    EXPECT_EQ(project.sectionCount, 8);
    EXPECT_EQ(window->windowTitle().toStdString(), "with-errors.dml - Дунмалет 1.3");

    window->SetModified();
    services.answers = {Answer::Cancel};
    Drop({CopyOfExample("b.dml")});
    EXPECT_EQ(services.Texts(), std::vector<std::string>{"Сохранить данные?"});
    EXPECT_EQ(window->windowTitle().toStdString(), "with-errors.dml* - Дунмалет 1.3");
}

// "Да" to "Сохранить данные?" before a recent file or a dropped one: the project goes to its own
// file first, without a dialog, and only then is the chosen file opened; a failed save opens nothing.
TEST_F(RecentAndDrop, YesSavesToTheOwnFileThenOpensTheChosenFile)
{
    struct Case {
        const char* name;
        bool drop;
        bool saveFails;
    };
    for (const Case c : {Case{"recent", false, false}, Case{"drop", true, false}, Case{"recent, save fails", false, true},
                         Case{"drop, save fails", true, true}}) {
        SCOPED_TRACE(c.name);
        const std::string other = Path(std::string("other-") + (c.drop ? "d" : "r") + (c.saveFails ? "f" : "") + ".dml");
        std::filesystem::copy_file(DUNMALET_SOURCE_DIR "/examples/example.dml", other);
        window->OpenAtStartup(other);
        std::filesystem::remove(Example());
        std::filesystem::copy_file(DUNMALET_SOURCE_DIR "/examples/with-errors.dml", Example());
        OpenExample();
        DeleteFirstSection();
        if (c.saveFails) {
            std::filesystem::remove(Example());
            std::filesystem::create_directory(Example());
        }
        services.messages.clear();
        services.answers = {Answer::Yes};
        if (c.drop) Drop({other});
        else window->RecentAction(1)->trigger();

        EXPECT_TRUE(services.saveTypes.empty());
        if (c.saveFails) {
            EXPECT_EQ(services.Texts(), (std::vector<std::string>{"Сохранить данные?", CannotCreateText(Example(), EISDIR)}));
            EXPECT_EQ(window->windowTitle().toStdString(), "with-errors.dml* - Дунмалет 1.3");
            EXPECT_EQ(project.sectionCount, 7);
            std::filesystem::remove(Example());
        } else {
            EXPECT_EQ(services.Texts(), std::vector<std::string>{"Сохранить данные?"});
            EXPECT_EQ(std::filesystem::file_size(Example()), kSevenSections);
            EXPECT_EQ(window->windowTitle().toStdString(), std::filesystem::path(other).filename().string() + " - Дунмалет 1.3");
            EXPECT_EQ(project.modified, 0);
        }
    }
}

// A file dragged from a file manager is copied into the program, never moved away from its folder.
TEST_F(RecentAndDrop, ADropIsTakenAsACopyWhateverTheSourceProposes)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Example()))});
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    enter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(project.sectionCount, 8);
    EXPECT_TRUE(FileExists(Example()));
}

}  // namespace
