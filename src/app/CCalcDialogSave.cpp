// Saving to the project's own file, the recent projects of the "Файл" menu and a dropped file.
#include "app/CCalcDialog.h"
#include "app/OutOfMemory.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <cerrno>
#include <filesystem>

#include "app/Commands.h"
#include "app/Utf8Path.h"
#include "model/InputMessages.h"
#include "model/Project.h"
#include "platform/FileMessages.h"

using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;

namespace {

// The first project file among dropped things, or nothing.
std::optional<std::string> DroppedProject(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().compare(QStringLiteral("dml"), Qt::CaseInsensitive) == 0)
            return path.toStdString();
    }
    return std::nullopt;
}

}  // namespace

void CCalcDialog::OnSaveProject()
{
    if (filePath_.empty()) {
        OnSaveProjectAs();
        return;
    }
    if (project_.Sections().empty()) {
        ShowInfo("Нет исходных данных");
        return;
    }
    WriteOwnFile();
}

bool CCalcDialog::WriteOwnFile()
{
    if (!SettingsWritable()) return false;
    errno = 0;
    if (SaveProjectToPath(project_, filePath_) != SaveOutcome::Written) {
        ShowInfo(filemessages::CannotCreate(filePath_, errno));
        return false;
    }
    SavedTo(filePath_);
    return true;
}

bool CCalcDialog::SettingsWritable()
{
    // An order number read from a file may hold a byte that Windows-1251 leaves undefined; saving
    // would write "?" in its place without a word. The save is refused as the settings dialog
    // refuses such a text, until the order number is edited there.
    const std::optional<std::string> refusal = dunmalet::inputmsg::UnwritableText(project_.settings.orderNumber);
    if (refusal) ShowInfo(*refusal);
    return !refusal;
}

void CCalcDialog::SavedTo(const std::string& path)
{
    filePath_ = path;
    history_.MarkSaved();
    SetModifiedMark(false);
    recent_.Add(path);
    BuildRecentItems();
}

// ---- recent projects ----

void CCalcDialog::BuildRecentItems()
{
    // The item whose slot opens a project is still being triggered when the list is rebuilt: it
    // leaves the menu now and goes once its signal is done.
    for (QAction* a : recentActions_) {
        fileMenu_->removeAction(a);
        a->deleteLater();
    }
    recentActions_.clear();
    delete recentSeparator_;
    recentSeparator_ = nullptr;

    const std::vector<std::string> paths = recent_.Paths();
    if (paths.empty()) return;
    QAction* exit = actions_.at(cmd::kExit);
    recentSeparator_ = fileMenu_->insertSeparator(exit);
    fileMenu_->setToolTipsVisible(true);
    for (size_t k = 0; k < paths.size(); ++k) {
        const QString full = QString::fromStdString(paths[k]);
        auto* action = new QAction(QString::number(k + 1) + " " + QFileInfo(full).fileName(), fileMenu_);
        action->setStatusTip(full);
        action->setToolTip(full);
        const int index = static_cast<int>(k);
        connect(action, &QAction::triggered, this,
                [this, index] { RunCatchingOutOfMemory(services_, [&] { OnOpenRecent(index); }); });
        fileMenu_->insertAction(exit, action);
        recentActions_.push_back(action);
    }
}

QAction* CCalcDialog::RecentAction(int k) const
{
    return k >= 0 && k < static_cast<int>(recentActions_.size()) ? recentActions_[static_cast<size_t>(k)] : nullptr;
}

void CCalcDialog::OnOpenRecent(int k)
{
    const std::vector<std::string> paths = recent_.Paths();
    if (k < 0 || k >= static_cast<int>(paths.size())) return;
    const std::string path = paths[static_cast<size_t>(k)];
    std::error_code ec;
    if (!std::filesystem::exists(Utf8Path(path), ec)) {
        // A file that is gone leaves the list; the project stays as it is.
        recent_.Remove(path);
        BuildRecentItems();
        ShowInfo(filemessages::CannotOpen(path, ec ? ec.value() : ENOENT));
        return;
    }
    OpenDropped(path);
}

// ---- drag and drop ----

void CCalcDialog::OpenDropped(const std::string& path)
{
    if (!ReadyToOpen(true)) return;
    OpenFromPath(path);
}

namespace {

// The program reads a dropped file and leaves it where it is: a copy, whatever the source proposes
// (a file manager proposes a move while Shift is held).
bool AcceptAsCopy(QDropEvent& event)
{
    if (!DroppedProject(event.mimeData()) || !event.possibleActions().testFlag(Qt::CopyAction)) return false;
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

}  // namespace

void CCalcDialog::dragEnterEvent(QDragEnterEvent* event) { AcceptAsCopy(*event); }

void CCalcDialog::dragMoveEvent(QDragMoveEvent* event) { AcceptAsCopy(*event); }

void CCalcDialog::dropEvent(QDropEvent* event)
{
    if (!AcceptAsCopy(*event)) return;
    OpenDropped(*DroppedProject(event->mimeData()));
}
