#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/PrintServices.h"
#include "graphics/Surface.h"
#include "model/Progress.h"

class QDialog;

// Everything the windows ask of the desktop, behind one interface: the Qt implementation serves the
// program, a scripted fake serves the tests, so each handler runs in a test exactly as written.
class UiServices {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { Exclamation, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    // One filter of a file dialog: its display text ("Файлы *.dml"), its pattern ("*.dml") and the
    // extension added to a name typed without one ("dml").
    struct FileType {
        std::string description;
        std::string pattern;
        std::string extension;
    };

    virtual ~UiServices() = default;

    // Modal over the main window, with the program's name as caption; returns the button pressed
    // (closing the box counts as Cancel, or No where there is no Cancel).
    virtual Answer ShowMessage(std::string_view text, Buttons buttons, Icon icon) = 0;

    // Full path of the chosen file, or nothing when cancelled; saving asks before an existing file is
    // overwritten. `start` is where the dialog begins: a folder ending in "/", or a file whose name
    // is suggested in its folder; empty for the dialog's own choice.
    virtual std::optional<std::string> AskOpenPath(const FileType& type, const std::string& start = {}) = 0;
    virtual std::optional<std::string> AskSavePath(const FileType& type, const std::string& start = {}) = 0;
    // The same with a choice of types, `preset` selected at first: the path and the type chosen.
    struct SaveChoice {
        std::string path;
        std::size_t type;
    };
    virtual std::optional<SaveChoice> AskSavePathOfType(const std::vector<FileType>& types, std::size_t preset,
                                                        const std::string& start = {}) = 0;

    // The colour dialog preset to a colour; nothing when cancelled.
    virtual std::optional<gfx::Color> AskColour(gfx::Color preset) = 0;

    // Hands a file to the desktop to open with its usual program; the result is not reported.
    virtual void ShellOpen(const std::string& path) = 0;

    // The folder of the running executable, without a trailing separator.
    virtual std::string ExecutableDir() = 0;
    // The user's configuration folder of this program ($XDG_CONFIG_HOME/dunmalet; on Windows
    // %APPDATA%\Дунмалет), for files that
    // cannot live beside an installed executable. It may not exist yet.
    virtual std::string ConfigDir() = 0;

    // The desktop's clipboard as plain text (UTF-8); empty when it holds no text.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // The print dialog the printouts ask for their printer and page range.
    virtual gfx::PrintDialog& PrintDialog() = 0;

    // The progress of a long command, with its text ("Печать..."): a dialog with a bar and "Отмена"
    // once the work has run for half a second. It ends when the returned object is destroyed.
    virtual std::unique_ptr<dunmalet::Progress> BeginProgress(std::string_view text) = 0;

    // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int RunModal(QDialog& dialog) = 0;
};
