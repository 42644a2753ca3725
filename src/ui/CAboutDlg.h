#pragma once

#include <QDialog>

// "О программе" (dialog 132): a picture of a brick wall with a window opening, standing on a
// grillage over piles under a distributed load, the program's name and "ОК".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 132 };
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The picture of the About box, drawn to fit its rectangle.
class AboutPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
