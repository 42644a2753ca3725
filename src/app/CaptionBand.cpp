/*
 * Turns one table of captions into the header band in two passes over the same rows: first the
 * frames, then the labels. Both become children of the client widget, which owns and deletes them.
 * Nothing is kept between calls, so a second call would add a second set on the same places.
 */
#include "app/CaptionBand.h"

#include <QGroupBox>
#include <QLabel>

#include "ui/DialogUnits.h"

namespace {

// Neighbouring frames overlap by one unit so that their borders coincide: the first spans 0 to 21
// and the next starts at 20. In a two-level group the upper frame runs from 26 to 52 and the lower
// ones from 47 to 66, which is also where the full-height frames end (26 + 40).
struct Caption {
    int frameX, frameWidth, frameY, frameHeight;
    const char* text;
    int x, y, width, height;
    bool left;
};

// Frames and captions in dialog units; a caption breaks at "\n" and after "- ".
constexpr Caption kCaptions[] = {
    {0, 21, 26, 40, "№", 0, 42, 17, 19, false},
    {20, 53, 26, 40, "Расчетная cхема", 27, 38, 39, 20, false},
    {72, 41, 26, 40, "Ширина ростверка, см", 74, 34, 38, 26, false},
    {112, 41, 26, 40, "Высота ростверка, см", 113, 36, 38, 26, false},
    {152, 35, 26, 40, "Ширина кладки, см", 153, 36, 31, 26, false},
    {186, 53, 26, 40, "Расст. между осями свай, \nсм", 188, 36, 49, 26, false},
    {238, 45, 26, 40, "Тип располо- жения свай", 240, 34, 40, 31, false},
    {282, 31, 26, 40, "Кол-во рядов свай", 286, 32, 23, 31, false},
    {312, 37, 26, 40, "Кол-во плоских каркасов", 315, 33, 31, 26, false},
    {348, 37, 26, 40, "Длина каркаса, мм", 351, 33, 31, 26, false},
    {384, 65, 26, 26, "Длины свобод- ных концов", 385, 31, 63, 19, false},
    {384, 33, 47, 19, "X, мм", 389, 53, 18, 9, true},
    {416, 33, 47, 19, "Y, мм", 423, 53, 18, 9, true},
    {448, 57, 26, 26, "Объемный каркас", 449, 31, 49, 19, false},
    {448, 29, 47, 19, "марка", 451, 53, 21, 9, true},
    {476, 29, 47, 19, "кол-во", 479, 52, 22, 9, true},
    {504, 41, 26, 40, "Расчетная нагрузка на сваю, кН", 508, 31, 35, 34, false},
    {544, 45, 26, 40, "Расч. нагрузка на ростверк, кН/м", 545, 31, 41, 34, false},
    {588, 47, 26, 40, "Расст. от грани сваи до проема, см", 589, 31, 40, 34, false},
    {634, 53, 26, 40, "Модуль деформации кладки E, МПа", 637, 31, 47, 32, false},
    {686, 53, 26, 40, "Статус расчета", 692, 37, 39, 20, false},
};

}  // namespace

void BuildCaptionBand(QWidget* client)
{
    for (const Caption& c : kCaptions) {
        auto* frame = new QGroupBox(client);
        du::Place(frame, c.frameX, c.frameY, c.frameWidth, c.frameHeight);
        // Puts the frame beneath its siblings, so it cannot cover a control it overlaps.
        frame->lower();
    }
    for (const Caption& c : kCaptions) {
        auto* label = new QLabel(QString::fromUtf8(c.text), client);
        // The short left captions stay on one line; the others wrap inside their frames.
        label->setWordWrap(!c.left);
        label->setAlignment(c.left ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
        // A left caption may use its frame's whole width: the dialog font here is a little wider.
        const int width = c.left ? c.frameX + c.frameWidth - c.x - 1 : c.width;
        // For "X, мм" the width comes to 384 + 33 - 389 - 1 = 27 units instead of the 18 in its
        // row.
        du::Place(label, c.x, c.y, width, c.height);
    }
}
