/*
 * Shows a drawing in a resizable window and sends that same drawing to the printer or to a PDF
 * file. The buttons call the handlers through member pointers, and the handlers reach the
 * desktop's dialogs through the services object, so they hold no dialog code of their own.
 * Printing and saving share one suggested file. Printing may leave a line in the status label,
 * while saving speaks up just on failure.
 */
#include "ui/CDrawingDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cerrno>

#include "graphics/PrintDrawing.h"
#include "platform/FileMessages.h"
#include "platform/MessageBoxSink.h"
#include "platform/QtDrawingPdf.h"
#include "platform/UiServices.h"
#include "ui/DrawingCanvas.h"

namespace {

const UiServices::FileType kPdfFiles{"Файлы *.pdf", "*.pdf", "pdf"};

}  // namespace

// The services are kept by reference like the drawing, so they too must outlive the dialog.
CDrawingDlg::CDrawingDlg(const gfx::Drawing& drawing, UiServices& services, std::string documentName,
                         std::string fileStart, QWidget* parent)
    : QDialog(parent), drawing_(drawing), services_(services), documentName_(std::move(documentName)),
      fileStart_(std::move(fileStart))
{
    setWindowTitle(QStringLiteral("Просмотр чертежа"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    struct Button { const char* text; void (CDrawingDlg::*handler)(); };
    const Button defs[] = {{"Показать всё", &CDrawingDlg::OnShowAll},
                           {"Печать...", &CDrawingDlg::OnPrint},
                           {"Сохранить в PDF...", &CDrawingDlg::OnSavePdf}};
    for (const Button& b : defs) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        // In a QDialog push buttons are auto-default, and Enter would press one of them.
        button->setAutoDefault(false);
        // A click must not take the keyboard focus away from the canvas.
        button->setFocusPolicy(Qt::NoFocus);
        // The lambda captures this copy, as the table of buttons is gone once the constructor
        // returns.
        const auto handler = b.handler;
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Колесо: масштаб, перетаскивание: сдвиг, PgUp/PgDn, Home/End: листы"), this));
    layout->addLayout(buttons);
    canvas_ = new DrawingCanvas(drawing_, this);
    layout->addWidget(canvas_, 1);
    status_ = new QLabel(this);
    layout->addWidget(status_);
    resize(1200, 800);
    canvas_->setFocus();
    canvas_->ShowAll();
}

void CDrawingDlg::keyPressEvent(QKeyEvent* event)
{
    // The sheet keys act wherever the focus is in the window.
    const int key = event->key();
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp || key == Qt::Key_Home || key == Qt::Key_End) {
        // sendEvent delivers at once and does not take the event over, so the one Qt passed in can
        // be handed on as it is.
        QCoreApplication::sendEvent(canvas_, event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDrawingDlg::OnShowAll() { canvas_->ShowAll(); }

QString CDrawingDlg::StatusText() const { return status_->text(); }

void CDrawingDlg::OnPrint()
{
    MessageBoxSink sink(services_);
    gfx::PrintDialog& dialog = services_.PrintDialog();
    // A start such as "/home/plans/" is a folder without a file name, so there is nothing to
    // suggest; "/home/plans/a.pdf" is passed on.
    if (!fileStart_.empty() && fileStart_.back() != '/') dialog.SuggestFile(fileStart_);
    // A sheet shrunk to fit smaller paper is no longer measured off at its scale: say by how much.
    if (const std::optional<double> reduction = gfx::PrintDrawing(drawing_, dialog, sink, documentName_))
        status_->setText(QString::fromStdString(gfx::PrintScaleText(*reduction)));
}

void CDrawingDlg::OnSavePdf()
{
    const std::optional<std::string> path = services_.AskSavePath(kPdfFiles, fileStart_);
    if (!path) return;
    // Cleared so that an error left by some earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    if (SaveDrawingPdf(drawing_, AllSheets(drawing_), *path)) return;
    services_.ShowMessage(filemessages::CannotCreate(*path, errno), UiServices::Buttons::Ok,
                          UiServices::Icon::Exclamation);
}
