/*
 * Fills the gaps in a Qt file dialog's Russian: a translator supplies a few fixed texts, and a
 * proxy over the file system model rewrites its size and date cells. PrepareFileDialog puts the
 * proxy in place and ties column widths to folder loading.
 */
#include "platform/RussianFileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include <cstring>

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* russian;
};

constexpr Text kTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "Папка"},
    {"QAbstractFileIconProvider", "Drive", "Диск"},
    {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
};

}  // namespace

QString MissingRussianTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText) return {};
    for (const Text& t : kTexts)
        if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
            return QString::fromUtf8(t.russian);
    // A null string tells Qt to go on to the translators installed earlier.
    return {};
}

namespace {

// The file system model's sizes and dates follow the system's locale ("865 bytes", "18 Dec 2026");
// this view of it the program's Russian.
class RussianSizesAndDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole) {
            // The file model knows only its own indexes, so the proxy's is mapped first. Folders'
            // sizes and invalid dates fall through to the model's own text.
            const QModelIndex source = mapToSource(index);
            if (index.column() == kSizeColumn && !files->isDir(source)) return Size(files->size(source));
            if (index.column() == kDateColumn) {
                const QDateTime modified = files->lastModified(source);
                if (modified.isValid()) return QLocale().toString(modified, QStringLiteral("dd.MM.yyyy HH:mm"));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

    // "865 байт", "12,1 кБ", "4,8 МБ".
    static QString Size(qint64 bytes)
    {
        // 1023 stays in whole bytes; 1536 is divided by 1024 and shown as 1,5 of the next unit.
        if (bytes < 1024) return QStringLiteral("%1 байт").arg(bytes);
        return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    }
};

}  // namespace

void PrepareFileDialog(QFileDialog& dialog)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    // The dialog, as parent, deletes the proxy.
    if (model) dialog.setProxyModel(new RussianSizesAndDates(&dialog));
    auto* view = dialog.findChild<QTreeView*>();
    if (!model || !view) return;
    // Folders load in the background, so widths are measured once the signal arrives. Column 0,
    // the name, keeps its width.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        for (int column = 1; column < view->header()->count(); ++column) view->resizeColumnToContents(column);
    });
}
