/*
 * Answers the program's requests for messages, paths, colours, progress and printing with Qt
 * dialogs, and exchanges paths and clipboard text as UTF-8 strings. The path questions all end in
 * AskPath, which differs for opening and saving only by its flag. DialogParent picks the window to
 * stand over, so a box opened while RunModal is running lands on that inner dialog. A cancelled
 * path or colour question comes back as nullopt. The print dialog is built once and kept, while
 * the message, file and colour dialogs last for one call.
 */
#include "platform/QtUiServices.h"

#include <algorithm>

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
#include <QUrl>

#include <cerrno>

#include "platform/ConfigFolder.h"
#include "platform/FileMessages.h"
#include "platform/QtDialogState.h"
#include "platform/QtPrintDialog.h"
#include "platform/QtProgressDialog.h"
#include "platform/RussianFileDialog.h"

using dunmalet::Progress;

QtUiServices::QtUiServices(QString programName) : programName_(std::move(programName)) {}

QtUiServices::~QtUiServices() = default;

// Blocks until the box is answered. Closing it or pressing Escape counts as the least committing
// button of the set: No for YesNo, Ok for a lone Ok, otherwise Cancel, so a caller never gets an
// answer that its set did not offer.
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
    // The view need not end in a null character, so its length is passed along.
    QMessageBox box(icon == Icon::Question ? QMessageBox::Question : QMessageBox::Warning, programName_,
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), standard, DialogParent());
    box.setEscapeButton(escape);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

// Needs at least one type, since the preset is clamped against the last index. The returned index
// refers to types and tells the caller which format was picked, whatever extension the path has.
std::optional<UiServices::SaveChoice> QtUiServices::AskPath(const std::vector<FileType>& types, std::size_t preset,
                                                            const std::string& start, bool save)
{
    CheckQtDialogState();
    QFileDialog dialog(DialogParent());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The filter's display text is shown as it is, without Qt appending the pattern a second time.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList filters;
    // A description "Text" with the pattern "*.txt" becomes "Text (*.txt)", the form from which Qt
    // takes the pattern in the parentheses.
    for (const FileType& type : types) filters << QString::fromStdString(type.description + " (" + type.pattern + ")");
    dialog.setNameFilters(filters);
    // With three types a preset of 7 becomes 2, so the lookups below stay in range.
    preset = std::min(preset, types.size() - 1);
    dialog.selectNameFilter(filters[static_cast<qsizetype>(preset)]);
    dialog.setDefaultSuffix(QString::fromStdString(types[preset].extension));
    // Only saving asks before an existing file is chosen, as opening one replaces nothing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !save);
    if (!start.empty()) {
        // "/home/a/plan.txt" opens the folder "/home/a" with "plan.txt" filled in; "/home/a/" has
        // an empty file name and sets the folder alone.
        const QFileInfo at(QString::fromStdString(start));
        dialog.setDirectory(at.absolutePath());
        if (!at.fileName().isEmpty()) dialog.selectFile(at.fileName());
    }
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // With the details hidden the dialog names the chosen filter by its display text alone.
    const QString selected = dialog.selectedNameFilter();
    std::size_t chosen = preset;
    // Both the full filter and the bare description are compared, because the dialog may report
    // either. Without a match the preset stands; of two types with the same description the later
    // one wins.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (selected == filters[static_cast<qsizetype>(i)] || selected == QString::fromStdString(types[i].description))
            chosen = i;
    return SaveChoice{dialog.selectedFiles().first().toStdString(), chosen};
}

std::optional<std::string> QtUiServices::AskOpenPath(const FileType& type, const std::string& start)
{
    const auto choice = AskPath({type}, 0, start, false);
    return choice ? std::optional(choice->path) : std::nullopt;
}

std::optional<std::string> QtUiServices::AskSavePath(const FileType& type, const std::string& start)
{
    const auto choice = AskPath({type}, 0, start, true);
    return choice ? std::optional(choice->path) : std::nullopt;
}

std::optional<UiServices::SaveChoice> QtUiServices::AskSavePathOfType(const std::vector<FileType>& types,
                                                                      std::size_t preset, const std::string& start)
{
    return AskPath(types, preset, start, true);
}

// Only red, green and blue travel in either direction. Qt reports a cancelled dialog as an invalid
// colour, which is told apart here from a chosen black.
std::optional<gfx::Color> QtUiServices::AskColour(gfx::Color preset)
{
    CheckQtDialogState();
    const QColor chosen = QColorDialog::getColor(QColor(preset.r, preset.g, preset.b), DialogParent());
    if (!chosen.isValid()) return std::nullopt;
    return gfx::Color{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                      static_cast<std::uint8_t>(chosen.blue())};
}

void QtUiServices::ShellOpen(const std::string& path)
{
    // Built as a local file rather than parsed as a URL, so that a '#' or '?' in a file name stays
    // part of the path.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::string QtUiServices::ExecutableDir()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtUiServices::ConfigDir()
{
    return ProgramConfigFolder().toStdString();
}

std::string QtUiServices::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtUiServices::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

int QtUiServices::RunModal(QDialog& dialog)
{
    // The boxes and dialogs a window opens stand over it, not over the main window, which would
    // otherwise come up over the window as the box opens.
    QPointer<QWidget> before = owner_;
    owner_ = &dialog;
    const int result = dialog.exec();
    owner_ = before;
    return result;
}

QWidget* QtUiServices::DialogParent() const { return owner_ ? owner_.data() : parent_.data(); }

std::unique_ptr<Progress> QtUiServices::BeginProgress(std::string_view text)
{
    return std::make_unique<QtProgressDialog>(
        DialogParent(), programName_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

gfx::PrintDialog& QtUiServices::PrintDialog()
{
    // Made on first use, when the main window it stands over exists.
    if (!printDialog_) {
        const auto onWriteFailure = [this](const QString& file) {
            ShowMessage(filemessages::CannotCreate(file.toStdString(), errno), Buttons::Ok, Icon::Exclamation);
        };
        // The parent is passed as a function and asked for when needed, since the dialog outlives
        // this call and the window on top may have changed by then. Both callbacks hold this
        // object, which owns the dialog and so outlasts it.
        printDialog_ = std::make_unique<QtPrintDialog>([this] { return DialogParent(); }, onWriteFailure,
                                                       PrinterMemory(QString::fromStdString(ConfigDir() + "/print.conf")));
    }
    return *printDialog_;
}
