#include "platform/QtUiServices.h"

#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include "platform/QtPrintDialog.h"
#include "platform/QtProgressDialog.h"
#include "platform/RussianFileDialog.h"

using dunmalet::Progress;

QtUiServices::QtUiServices(QString programName) : programName_(std::move(programName)) {}

QtUiServices::~QtUiServices() = default;

UiServices::Answer QtUiServices::ShowMessage(std::string_view text, Buttons buttons, Icon icon)
{
    QMessageBox::StandardButtons standard;
    QMessageBox::StandardButton escape = QMessageBox::Cancel;
    switch (buttons) {
    case Buttons::Ok: standard = QMessageBox::Ok; escape = QMessageBox::Ok; break;
    case Buttons::OkCancel: standard = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: standard = QMessageBox::Yes | QMessageBox::No; escape = QMessageBox::No; break;
    case Buttons::YesNoCancel: standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    QMessageBox box(icon == Icon::Question ? QMessageBox::Question : QMessageBox::Warning, programName_,
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), standard, parent_);
    box.setEscapeButton(escape);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::optional<std::string> QtUiServices::AskPath(const FileType& type, bool save)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The filter's display text is shown as it is, without Qt appending the pattern a second time.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilter(QString::fromStdString(type.description + " (" + type.pattern + ")"));
    dialog.setDefaultSuffix(QString::fromStdString(type.extension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !save);
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtUiServices::AskOpenPath(const FileType& type) { return AskPath(type, false); }

std::optional<std::string> QtUiServices::AskSavePath(const FileType& type) { return AskPath(type, true); }

std::optional<gfx::Color> QtUiServices::AskColour(gfx::Color preset)
{
    const QColor chosen = QColorDialog::getColor(QColor(preset.r, preset.g, preset.b), parent_);
    if (!chosen.isValid()) return std::nullopt;
    return gfx::Color{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                      static_cast<std::uint8_t>(chosen.blue())};
}

void QtUiServices::ShellOpen(const std::string& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::string QtUiServices::ExecutableDir()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtUiServices::ConfigDir()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/dunmalet").toStdString();
}

std::string QtUiServices::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtUiServices::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

int QtUiServices::RunModal(QDialog& dialog) { return dialog.exec(); }

std::unique_ptr<Progress> QtUiServices::BeginProgress(std::string_view text)
{
    return std::make_unique<QtProgressDialog>(
        parent_, programName_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

gfx::PrintDialog& QtUiServices::PrintDialog()
{
    // Made on first use, when the main window it stands over exists.
    if (!printDialog_)
        printDialog_ = std::make_unique<QtPrintDialog>(parent_, [this] {
            ShowMessage("Не удалось создать файл :(", Buttons::Ok, Icon::Exclamation);
        });
    return *printDialog_;
}
