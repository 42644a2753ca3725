#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/CCalcDialog.h"
#include "app/Utf8Path.h"
#include "app/Commands.h"
#include "app/FakeServices.h"
#include "model/Project.h"

// A main window over a scripted desktop, with an executable folder and a configuration folder of
// its own.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(tmp.isValid());
        services.exeDir = Path("bin");
        services.configDir = Path("config/dunmalet");
        std::filesystem::create_directories(services.exeDir);
        // Recent projects and every other setting of the user go to the test's own folder.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("config")));
        // A copy, because saving to the project's own file writes over what was opened.
        std::filesystem::copy_file(DUNMALET_SOURCE_DIR "/examples/with-errors.dml", Example());
        window = std::make_unique<CCalcDialog>(project, services);
    }

    std::string Path(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }
    std::string Example() const { return Path("with-errors.dml"); }

    void OpenExample()
    {
        window->OpenAtStartup(Example());
        ASSERT_EQ(window->Table().RowCount(), 8);
    }
    // The table's repaint applies the selection's command state.
    void Repaint() { window->Table().viewport()->grab(); }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target ? target : &window->Table(), &event);
    }

    std::set<int> EnabledCommands() const
    {
        std::set<int> on;
        for (int c : kAllCommands)
            if (window->IsCommandEnabled(c)) on.insert(c);
        return on;
    }
    std::set<int> EnabledButtons() const
    {
        std::set<int> on;
        for (int b : {button::kAdd, button::kEdit, button::kCopy, button::kDelete, button::kPrint,
                      button::kResults, button::kScheme})
            if (window->Button(b)->isEnabled()) on.insert(b);
        return on;
    }
    static bool FileExists(const std::string& path) { return std::filesystem::exists(Utf8Path(path)); }
    // The window's file messages: the program's text, then the file and the system's reason.
    static std::string CannotOpenText(const std::string& path, int error = ENOENT)
    {
        return "Невозможно открыть файл.\n" + path + ": " + std::strerror(error);
    }
    static std::string CannotCreateText(const std::string& path, int error = ENOENT)
    {
        return "Не удалось создать файл :(\n" + path + ": " + std::strerror(error);
    }
    // The example's failed section is its eighth row.
    static inline const std::string kRowEightFails = "Ошибки в расчете\nстрока 8";

    static constexpr int kAllCommands[] = {
        cmd::kNewProject,   cmd::kOpenProject,   cmd::kPrintTable,        cmd::kSaveProjectAs,
        cmd::kExportDxf,    cmd::kExit,          cmd::kAddSection,        cmd::kEditSection,
        cmd::kCopySection,  cmd::kDeleteSection, cmd::kShowResults,       cmd::kShowScheme,
        cmd::kPrintCalculation, cmd::kSettings,  cmd::kBackgroundColour,  cmd::kAbout,
        cmd::kShowHelp,     cmd::kShowDrawing};
    static inline const std::set<int> kAlwaysOn = {cmd::kOpenProject, cmd::kExit,  cmd::kAddSection,
                                                   cmd::kSettings, cmd::kBackgroundColour,
                                                   cmd::kAbout, cmd::kShowHelp};

    QTemporaryDir tmp;
    dunmalet::Project project;
    FakeServices services;
    std::unique_ptr<CCalcDialog> window;
};
