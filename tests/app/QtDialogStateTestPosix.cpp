// Qt's file and colour dialogs read their state from a settings file of Qt's own before they show:
// a hostile file there neither freezes the window nor is read, and stays as it was.
#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include "app/FakeServices.h"
#include "support/FifoWatchdog.h"
#include "platform/QtUiServices.h"

namespace fs = std::filesystem;

namespace {

// Cancels every modal dialog that comes up, as Escape would.
class DialogCanceller {
public:
    DialogCanceller()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// Whether the path is a FIFO, and a regular file's size.
std::pair<bool, std::uintmax_t> StateOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {S_ISFIFO(st.st_mode), S_ISFIFO(st.st_mode) ? 0 : static_cast<std::uintmax_t>(st.st_size)};
}

TEST(QtDialogState, AFifoALinkToOneOrAHugeFileAsQtsDialogStateHoldsNoDialog)
{
    EnsureQtApp();
    QTemporaryDir tmp;
    const std::string config = tmp.path().toStdString() + "/config";
    const std::string state = config + "/QtProject.conf";
    fs::create_directories(config);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
    QtUiServices services(QStringLiteral("Дунмалет"));
    const UiServices::FileType projects{"Файлы *.dml", "*.dml", "dml"};
    DialogCanceller canceller;

    std::unique_ptr<FifoWatchdog> fifo;
    struct Case {
        const char* kind;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"fifo", [&] { fifo = std::make_unique<FifoWatchdog>(state); }},
        {"link to a fifo",
         [&] {
             fifo = std::make_unique<FifoWatchdog>(state + ".fifo");
             fs::create_symlink(state + ".fifo", state);
         }},
        {"huge",
         [&] {
             std::ofstream(state) << "[FileDialog]\nviewMode=Detail\n";
             fs::resize_file(state, 2u << 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove(state);
        fs::remove(state + ".fifo");
        c.make();
        const auto before = StateOf(state);
        EXPECT_EQ(services.AskOpenPath(projects), std::nullopt);
        EXPECT_EQ(services.AskSavePath(projects), std::nullopt);
        EXPECT_EQ(services.AskColour(gfx::Color{1, 2, 3}), std::nullopt);
        EXPECT_TRUE(!fifo || (fifo->Made() && !fifo->HadToFree()));
        fifo.reset();
        EXPECT_EQ(StateOf(state), before);
    }

    // A sound file is Qt's again: the dialog keeps its state there.
    fs::remove(state);
    fs::remove(state + ".fifo");
    EXPECT_EQ(services.AskOpenPath(projects), std::nullopt);
    std::ifstream in(state);
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(kept.find("[FileDialog]"), std::string::npos);
}

}  // namespace
