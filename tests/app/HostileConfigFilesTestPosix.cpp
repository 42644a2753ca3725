// What the window reads before it shows or before a dialog (the recent list, the settings file, the
// CSV export's choice) met as hostile files: each is read only when it is a regular file of a sane
// size, and is otherwise as if missing.
#include <QAction>

#include <filesystem>
#include <functional>
#include <memory>

#include "support/FifoWatchdog.h"
#include "app/MainWindowFixture.h"
#include "app/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

class HostileConfigFiles : public MainWindowTest {
protected:
    std::vector<std::string> RecentTexts(const CCalcDialog& w) const
    {
        std::vector<std::string> texts;
        for (int k = 0; w.RecentAction(k); ++k) texts.push_back(w.RecentAction(k)->text().toStdString());
        return texts;
    }
    // A file of `bytes` that goes on with line ends to `size` bytes, without taking the disk's room.
    static void WritePadded(const std::string& path, const std::string& bytes, std::uintmax_t size)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        fs::resize_file(path, size);
    }
};

TEST_F(HostileConfigFiles, AFifoAHugeFileAFolderOrALinkToAFifoIsAsIfMissing)
{
    const std::string recent = services.configDir + "/recent.conf";
    const std::string ini = services.exeDir + "/dunmalet.ini";
    const std::string csv = services.configDir + "/csv.conf";
    fs::create_directories(services.configDir);
    // Every kind holds a valid list and colour where it can, so that reading it would show.
    const std::string list = "[recent]\nprojects=" + Example() + "\n";
    std::vector<std::unique_ptr<FifoWatchdog>> fifos;
    const auto fifo = [&](const std::string& p) { fifos.push_back(std::make_unique<FifoWatchdog>(p)); };
    struct Case {
        const char* kind;
        std::function<void(const std::string& path, const std::string& content)> make;
    };
    const Case cases[] = {
        {"fifo", [&](const std::string& p, const std::string&) { fifo(p); }},
        {"link to a fifo",
         [&](const std::string& p, const std::string&) {
             fifo(p + ".fifo");
             fs::create_symlink(p + ".fifo", p);
         }},
        {"folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
        {"huge", [](const std::string& p, const std::string& content) { WritePadded(p, content, 2u << 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const std::string& p : {recent, ini, csv}) {
            fs::remove_all(p);
            fs::remove(p + ".fifo");
        }
        c.make(recent, list);
        c.make(ini, std::string("\x12\x34\x56\0", 4));
        c.make(csv, "[csv]\ndecimalPoint=true\n");
        dunmalet::Project other;
        CCalcDialog next(other, services);
        EXPECT_TRUE(RecentTexts(next).empty());
        EXPECT_EQ(next.Table().GetColours().oddBack, settingsfile::kDefaultOddRowColour);
        // Opening a project keeps the list again only where a regular file can take the place.
        next.OpenAtStartup(Example());
        const bool replaced = std::string(c.kind) == "huge";
        EXPECT_EQ(RecentTexts(next).size(), replaced ? 1u : 0u);
        services.saveTypes.clear();
        services.savePaths = {Path("table.csv")};
        next.OnExportTableCsv();
        ASSERT_EQ(services.saveTypes.size(), 1u);
        EXPECT_EQ(services.saveTypes[0].description, "Файлы *.csv, десятичная запятая");
        for (const auto& f : fifos) EXPECT_TRUE(f->Made() && !f->HadToFree());
        fifos.clear();
    }
}

}  // namespace
