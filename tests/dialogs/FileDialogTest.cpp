/*
 * Checks the file dialogs as the user sees them: Russian types, sizes and dates in the detailed
 * list, and the file type a save dialog reports. The first test owns its dialog and pumps events
 * through RowOf until the folder has been read. The second calls a service that returns only when
 * its modal dialog closes, so a timer set beforehand works the dialog from inside that call.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "DialogTestSupport.h"
#include "platform/QtUiServices.h"
#include "platform/RussianFileDialog.h"

namespace {

// The row of `name` in the dialog's view once the folder has been read, or an invalid index.
QModelIndex RowOf(QFileDialog& dialog, const QString& name)
{
    auto* view = dialog.findChild<QTreeView*>();
    QElapsedTimer clock;
    clock.start();
    // The model reads the folder in the background, so events must be processed for rows to
    // appear; five seconds is the limit.
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            const QModelIndex i = model->index(r, 0, root);
            // A name can appear before its details. Waiting for the date in column 3 lets callers
            // read size (1) and type (2) too.
            if (i.data().toString() == name && !model->index(r, 3, root).data().toString().isEmpty()) return i;
        }
    }
    return {};
}

}  // namespace

// A folder's type reads "Папка", a file's size and every date are Russian, and the date is whole in
// its column.
TEST(FileDialog, TypesAndDatesInRussianAndUncut)
{
    EnsureApplication();
    MissingRussianTexts texts;
    QCoreApplication::installTranslator(&texts);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("проекты")));
    {
        // The inner block closes the file, so all 865 bytes are on disk before the dialog reads
        // its size.
        QFile file(dir.filePath(QStringLiteral("дом.dml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(865, 'x'));
    }

    QFileDialog dialog;
    // A native dialog would have no QTreeView for RowOf to search.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    PrepareFileDialog(dialog);
    dialog.setDirectory(dir.path());
    dialog.show();
    const QModelIndex folder = RowOf(dialog, QStringLiteral("проекты"));
    ASSERT_TRUE(folder.isValid());
    const QAbstractItemModel* model = folder.model();
    EXPECT_EQ(model->index(folder.row(), 2, folder.parent()).data().toString().toStdString(), "Папка");
    const QString date = model->index(folder.row(), 3, folder.parent()).data().toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(date).hasMatch())
        << date.toStdString();

    const QModelIndex file = RowOf(dialog, QStringLiteral("дом.dml"));
    ASSERT_TRUE(file.isValid());
    EXPECT_EQ(model->index(file.row(), 1, file.parent()).data().toString().toStdString(), "865 байт");

    auto* view = dialog.findChild<QTreeView*>();
    const int needed = view->fontMetrics().horizontalAdvance(date);
    // A column no wider than the text would cut the date short.
    EXPECT_GT(view->header()->sectionSize(3), needed);
    QCoreApplication::removeTranslator(&texts);
}

// The type chosen in a save dialog of several types is the one reported, whichever was preset: the
// dialog names it by its display text alone.
TEST(FileDialog, ASaveDialogReportsTheTypeChosen)
{
    EnsureApplication();
    QTemporaryDir dir;
    // Both types share pattern and extension, so only the display text tells them apart.
    const std::vector<UiServices::FileType> types = {{"Файлы *.csv, десятичная запятая", "*.csv", "csv"},
                                                     {"Файлы *.csv, десятичная точка", "*.csv", "csv"}};
    struct Case {
        std::size_t preset, chosen;
    } const cases[] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        // Queued before the dialog exists, this runs once its event loop starts; `c` is still
        // alive then, as the call below has not returned.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->currentIndex(), static_cast<int>(c.preset));
            combo->setCurrentIndex(static_cast<int>(c.chosen));
            // The name is given without an extension; the path returned must have ".csv" added.
            dialog->selectFile(dir.filePath(QStringLiteral("таблица")));
            // QFileDialog::accept is protected, so it is invoked by name as a slot.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QtUiServices services(QStringLiteral("Дунмалет"));
        const auto choice = services.AskSavePathOfType(types, c.preset);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->type, c.chosen) << c.preset;
        EXPECT_EQ(choice->path, dir.filePath(QStringLiteral("таблица.csv")).toStdString());
    }
}
