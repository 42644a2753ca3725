#pragma once

#include <QDialog>

namespace dunmalet { class Project; }

// "Расчетная схема" (dialog 135): the calculation scheme of one section with its load, moment and
// shear diagrams. Every paint calculates the section again and draws at the scale of the current
// client height.
class CGraphDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 135 };
    // `position` is the selected row of the section table (0-based).
    CGraphDlg(dunmalet::Project& project, int position, QWidget* parent = nullptr);

    // The smallest client height at which the scheme's scale stays positive.
    static int MinimumClientHeight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnPaint();
    void OnSizing();

    dunmalet::Project& project_;
    int position_;
};
