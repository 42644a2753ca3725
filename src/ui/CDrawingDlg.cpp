#include "ui/CDrawingDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphics/PrintDrawing.h"
#include "platform/MessageBoxSink.h"
#include "platform/QtDrawingPdf.h"
#include "platform/UiServices.h"
#include "ui/DrawingCanvas.h"

namespace {

const UiServices::FileType kPdfFiles{"Файлы *.pdf", "*.pdf", "pdf"};

}  // namespace

CDrawingDlg::CDrawingDlg(const gfx::Drawing& drawing, UiServices& services, std::string documentName, QWidget* parent)
    : QDialog(parent), drawing_(drawing), services_(services), documentName_(std::move(documentName))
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
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        const auto handler = b.handler;
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Колесо: масштаб, перетаскивание: сдвиг, PgUp/PgDn: листы"), this));
    layout->addLayout(buttons);
    canvas_ = new DrawingCanvas(drawing_, this);
    layout->addWidget(canvas_, 1);
    resize(1200, 800);
    canvas_->setFocus();
    canvas_->ShowAll();
}

void CDrawingDlg::keyPressEvent(QKeyEvent* event)
{
    // The sheet keys act wherever the focus is in the window.
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        QCoreApplication::sendEvent(canvas_, event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDrawingDlg::OnShowAll() { canvas_->ShowAll(); }

void CDrawingDlg::OnPrint()
{
    MessageBoxSink sink(services_);
    gfx::PrintDrawing(drawing_, services_.PrintDialog(), sink, documentName_);
}

void CDrawingDlg::OnSavePdf()
{
    const std::optional<std::string> path = services_.AskSavePath(kPdfFiles);
    if (!path) return;
    if (!SaveDrawingPdf(drawing_, AllSheets(drawing_), *path))
        services_.ShowMessage("Не удалось создать файл :(", UiServices::Buttons::Ok, UiServices::Icon::Exclamation);
}
