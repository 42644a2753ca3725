#pragma once

#include <QWidget>

// The cross-section of the grillage on a pile that the settings dialog places its fields on: the
// spatial cage of flat cages КП with its transverse bars, the pile with a break line, the bedding
// layer, the dimension chains on the left and bottom left, and the leaders to S, Smin, Smax and dmin
// on the right. Drawn in the 400 × 302 pixels of the dialog's picture; the fields are placed by the
// dialog in dialog units, so the geometry here is chosen to meet them.
class GrillageSketch : public QWidget {
    Q_OBJECT
public:
    explicit GrillageSketch(QWidget* parent = nullptr);

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 302;

protected:
    void paintEvent(QPaintEvent*) override;
};
