#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "platform/UiServices.h"

// The desktop services with Qt's own boxes and dialogs, modal over a parent window.
class QtUiServices : public UiServices {
public:
    explicit QtUiServices(QString programName);
    ~QtUiServices() override;

    // The window the boxes and dialogs stand over; none until the main window exists.
    void SetParentWindow(QWidget* parent) { parent_ = parent; }

    Answer ShowMessage(std::string_view text, Buttons buttons, Icon icon) override;
    std::optional<std::string> AskOpenPath(const FileType& type, const std::string& start = {}) override;
    std::optional<std::string> AskSavePath(const FileType& type, const std::string& start = {}) override;
    std::optional<SaveChoice> AskSavePathOfType(const std::vector<FileType>& types, std::size_t preset,
                                                const std::string& start = {}) override;
    std::optional<gfx::Color> AskColour(gfx::Color preset) override;
    void ShellOpen(const std::string& path) override;
    std::string ExecutableDir() override;
    std::string ConfigDir() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    gfx::PrintDialog& PrintDialog() override;
    std::unique_ptr<dunmalet::Progress> BeginProgress(std::string_view text) override;
    int RunModal(QDialog& dialog) override;
    // What the boxes and dialogs stand over now: the dialog run last by RunModal while it is open,
    // else the main window.
    QWidget* DialogParent() const;

private:
    std::optional<SaveChoice> AskPath(const std::vector<FileType>& types, std::size_t preset, const std::string& start,
                                      bool save);

    QString programName_;
    QPointer<QWidget> parent_;
    QPointer<QWidget> owner_;
    std::unique_ptr<gfx::PrintDialog> printDialog_;
};
