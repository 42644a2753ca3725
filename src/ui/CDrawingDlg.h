#pragma once

#include <QDialog>

#include <string>

#include "graphics/Drawing.h"

class DrawingCanvas;
class QPushButton;
class UiServices;

// "Просмотр чертежа": the whole working drawing, as the export lays it out, in a window of its own,
// with "Показать всё", printing one sheet per page and saving as PDF.
class CDrawingDlg : public QDialog {
    Q_OBJECT
public:
    // The drawing must outlive the dialog; documentName names the print job.
    CDrawingDlg(const gfx::Drawing& drawing, UiServices& services, std::string documentName, QWidget* parent = nullptr);

    DrawingCanvas& Canvas() { return *canvas_; }
    void OnShowAll();
    void OnPrint();
    void OnSavePdf();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const gfx::Drawing& drawing_;
    UiServices& services_;
    std::string documentName_;
    DrawingCanvas* canvas_;
};
