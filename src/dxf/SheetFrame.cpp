#include "dxf/SheetFrame.h"

#include "dxf/DrawingSink.h"

#include <string>

namespace dunmalet {

namespace {

constexpr double kCaption = 2.5;
constexpr double kDesignation = 3;
// The designation starts 49 units left of the frame's right edge; one unit stays free before it.
constexpr int kDesignationRoom = 48;

// The width of a text in the drawing's font, taking a character as 0.8 of the text height: a
// little more than the average letter of the sans-serif fonts that viewers use for it.
double EstimatedWidth(std::string_view utf8, double height)
{
    int chars = 0;
    for (const unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
    return chars * 0.8 * height;
}

}  // namespace

void DrawDxfSheetFrame(DrawingSink& w, int x, int y, std::string_view orderNumber)
{
    w.BeginSheet(x, y);
    // Sheet border.
    w.AddLine(x, y, x + 594, y);
    w.AddLine(x, y - 420, x + 594, y - 420);
    w.AddLine(x, y, x, y - 420);
    w.AddLine(x + 594, y, x + 594, y - 420);
    // Frame: 20 on the binding side, 5 elsewhere.
    w.AddLine(x + 20, y - 5, x + 589, y - 5);
    w.AddLine(x + 20, y - 415, x + 589, y - 415);
    w.AddLine(x + 20, y - 5, x + 20, y - 415);
    w.AddLine(x + 589, y - 5, x + 589, y - 415);

    // Title block rows.
    for (int dy : {360, 370, 385, 400}) w.AddLine(x + 404, y - dy, x + 589, y - dy);
    for (int dy : {365, 375, 380, 390, 395, 405, 410}) w.AddLine(x + 404, y - dy, x + 469, y - dy);
    w.AddLine(x + 539, y - 390, x + 589, y - 390);
    // Title block columns.
    for (int dx : {404, 424, 444, 459, 469}) w.AddLine(x + dx, y - 360, x + dx, y - 415);
    for (int dx : {414, 434}) w.AddLine(x + dx, y - 360, x + dx, y - 385);
    w.AddLine(x + 539, y - 385, x + 539, y - 415);
    for (int dx : {554, 569}) w.AddLine(x + dx, y - 385, x + dx, y - 400);

    w.AddText(x + 405, y - 384, kCaption, "Изм.");
    w.AddTextFit(x + 415, y - 384, 8, kCaption, "Кол.уч.");
    w.AddTextFit(x + 425, y - 384, 8, kCaption, "Лист");
    w.AddTextFit(x + 435, y - 384, 8, kCaption, "N док");
    w.AddTextFit(x + 445, y - 384, 13, kCaption, "Подпись");
    w.AddTextFit(x + 460, y - 384, 8, kCaption, "Дата");
    w.AddTextFit(x + 540, y - 389, 13, kCaption, "Стадия");
    w.AddText(x + 555, y - 389, kCaption, "Лист");
    w.AddText(x + 570, y - 389, kCaption, "Листов");
    w.AddText(x + 405, y - 394, kCaption, "ГИП");
    w.AddTextFit(x + 405, y - 399, 18, kCaption, "Гл.констр.");
    w.AddText(x + 405, y - 404, kCaption, "Рук.гр.");
    w.AddText(x + 405, y - 409, kCaption, "Провер");
    w.AddText(x + 405, y - 414, kCaption, "Исполн");

    // A designation too long for its cell is squeezed into it rather than run off the sheet.
    const std::string designation(std::string_view(w.Compose().Str(orderNumber).Str("-АС")));
    if (EstimatedWidth(designation, kDesignation) <= kDesignationRoom) {
        w.AddText(x + 540, y - 366, kDesignation, designation);
    } else {
        w.AddTextFit(x + 540, y - 366, kDesignationRoom, kDesignation, designation);
    }
    w.AddText(x + 545, y - 396, kCaption, "Р");

    // Approval columns on the left margin.
    w.AddLine(x, y - 265, x + 20, y - 265);
    for (int dy : {275, 290, 310}) w.AddLine(x + 5, y - dy, x + 20, y - dy);
    w.AddLine(x, y - 330, x + 20, y - 330);
    for (int dy : {355, 390, 415}) w.AddLine(x + 8, y - dy, x + 20, y - dy);
    for (int dx : {5, 10, 15}) w.AddLine(x + dx, y - 265, x + dx, y - 330);
    for (int dx : {8, 13}) w.AddLine(x + dx, y - 330, x + dx, y - 415);

    w.AddTextVertical(x + 4, y - 329, kCaption, "Согласовано");
    w.AddTextVertical(x + 12, y - 354, kCaption, "Взам.инв N");
    w.AddTextVertical(x + 12, y - 389, kCaption, "Подпись и дата");
    w.AddTextVertical(x + 12, y - 414, kCaption, "Инв.N подл");
}

}  // namespace dunmalet
