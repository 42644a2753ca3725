#pragma once

#include <QDialog>

#include <string>

#include "graphics/Drawing.h"

class DrawingCanvas;
class QLabel;
class QPushButton;
class UiServices;

// "Просмотр чертежа": the whole working drawing, as the export lays it out, in a window of its own,
// with "Показать всё", printing one sheet per page and saving as PDF.
class CDrawingDlg : public QDialog {
    Q_OBJECT
public:
    // The drawing must outlive the dialog; documentName names the print job; fileStart is the PDF
    // file suggested by "Сохранить в PDF..." and printing to a file (empty: none).
    CDrawingDlg(const gfx::Drawing& drawing, UiServices& services, std::string documentName,
                std::string fileStart = {}, QWidget* parent = nullptr);

    DrawingCanvas& Canvas() { return *canvas_; }
    // The line under the buttons: the scale of the last print.
    QString StatusText() const;
    void OnShowAll();
    void OnPrint();
    void OnSavePdf();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const gfx::Drawing& drawing_;
    UiServices& services_;
    std::string documentName_;
    std::string fileStart_;
    DrawingCanvas* canvas_;
    QLabel* status_;
};
