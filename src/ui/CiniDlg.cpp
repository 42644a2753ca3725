/*
 * Lets the user edit the project settings on a private copy, values_, which the caller reads back
 * through Settings(). The constructor places the controls and then fills them from that copy.
 * accept() gathers the fields into a second copy and replaces values_ only once the checks have
 * passed, so a refused or cancelled dialog leaves values_ as the constructor set it. Lists are
 * shown and stored by item index, so the order of their items is part of the meaning of the
 * settings.
 */
#include "ui/CiniDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "calc/RoundTo.h"
#include "model/InputRanges.h"
#include "ui/DialogControls.h"
#include "ui/DialogUnits.h"
#include "ui/GrillageSketch.h"

using dunmalet::ProjectSettings;
using dunmalet::RoundTo;
namespace inputranges = dunmalet::inputranges;

namespace {

// The bar list starts at the third bar of the assortment.
constexpr int kFirstListedBar = 2;

// The settings are kept within the lists' ranges; a list always has an item selected, so "ОК"
// can never store an index outside them.
void SetIndex(QComboBox* list, int index) { list->setCurrentIndex(std::clamp(index, 0, list->count() - 1)); }

}  // namespace

CiniDlg::CiniDlg(const ProjectSettings& settings, QWidget* parent) : QDialog(parent), values_(settings)
{
    using namespace controls;
    Template(this, QStringLiteral("Начальные настройки для расчета"), 328, 247);

    // Created before the fields because later siblings are stacked above earlier ones in Qt: the
    // edits placed inside this rectangle would otherwise be covered by the sketch.
    auto* sketch = new GrillageSketch(this);
    du::Place(sketch, 7, 51, 267, 186);

    OkButton(this, 163, 225);
    CancelButton(this, 271, 225);

    Label(this, QStringLiteral("N заказа"), 21, 13, 36, 9);
    orderNumber_ = Edit(this, QStringLiteral("orderNumber"), 58, 10, 53, 14);
    // Set before the text is shown, so the limit also cuts a longer order number coming from the
    // settings.
    orderNumber_->setMaxLength(inputranges::kOrderNumberLength);
    Label(this, QStringLiteral("Масштаб чертежа"), 155, 13, 62, 11);
    // The stored scale is the position in this list: 0 is "НЕТ" and 2 is 1:20. The last argument,
    // 65, does not make the closed list tall, since List caps its height at 13.
    drawingScale_ = List(this, QStringLiteral("drawingScale"),
                         {QStringLiteral("НЕТ"), QStringLiteral("1:10"), QStringLiteral("1:20"),
                          QStringLiteral("1:25"), QStringLiteral("1:30"), QStringLiteral("1:50")},
                         229, 10, 40, 65);
    Label(this, QStringLiteral("Бетон класса"), 16, 32, 49, 9);
    concreteClass_ = List(this, QStringLiteral("concreteClass"),
                          {QStringLiteral("B10"), QStringLiteral("B15"), QStringLiteral("B20"), QStringLiteral("B25"),
                           QStringLiteral("B30")},
                          72, 30, 32, 76);
    Label(this, QStringLiteral("gamma_b"), 132, 32, 31, 9);
    gammaB_ = Edit(this, QStringLiteral("gammaB"), 165, 30, 22, 13);
    Label(this, QStringLiteral("Размер стороны сваи"), 16, 48, 49, 17);
    pileSide_ = Edit(this, QStringLiteral("pileSide"), 72, 48, 17, 13);
    Label(this, QStringLiteral("см"), 91, 50, 10, 9);

    topAxisDistance_ = Edit(this, QStringLiteral("topAxisDistance"), 28, 77, 27, 15);
    Label(this, QStringLiteral("см"), 56, 79, 10, 9);
    bottomAxisDistance_ = Edit(this, QStringLiteral("bottomAxisDistance"), 28, 135, 27, 15);
    Label(this, QStringLiteral("см"), 56, 139, 10, 9);
    beddingThickness_ = Edit(this, QStringLiteral("beddingThickness"), 28, 165, 27, 15);
    Label(this, QStringLiteral("см"), 56, 168, 10, 9);
    beddingMaterial_ = List(this, QStringLiteral("beddingMaterial"),
                            {QStringLiteral("ГПС"), QStringLiteral("БЕТОН В 7.5")}, 6, 194, 61, 33);
    beddingOverhang_ = Edit(this, QStringLiteral("beddingOverhang"), 85, 216, 27, 15);
    Label(this, QStringLiteral("см"), 113, 221, 10, 9);

    topTransverseSpacing_ = Edit(this, QStringLiteral("topTransverseSpacing"), 222, 55, 24, 13);
    Label(this, QStringLiteral("мм"), 247, 56, 13, 9);
    verticalMinSpacing_ = Edit(this, QStringLiteral("verticalMinSpacing"), 260, 72, 24, 13);
    Label(this, QStringLiteral("мм"), 285, 73, 13, 9);
    verticalMaxSpacing_ = Edit(this, QStringLiteral("verticalMaxSpacing"), 260, 88, 24, 13);
    Label(this, QStringLiteral("мм"), 285, 90, 13, 9);
    // Item 0, "10", stands for bar index 2 and item 7, "25", for index 9, so items added or
    // removed here must keep step with the assortment.
    minBar_ = List(this, QStringLiteral("minBar"),
                   {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
                    QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("25")},
                   255, 106, 28, 76);
    Label(this, QStringLiteral("мм"), 285, 108, 12, 9);
    bottomTransverseMinSpacing_ = Edit(this, QStringLiteral("bottomTransverseMinSpacing"), 231, 152, 24, 13);
    Label(this, QStringLiteral("мм"), 256, 153, 13, 9);
    bottomTransverseMaxSpacing_ = Edit(this, QStringLiteral("bottomTransverseMaxSpacing"), 231, 168, 24, 13);
    Label(this, QStringLiteral("мм"), 256, 170, 13, 9);
    // Has to follow the last label and edit, because it looks only at children that already exist.
    // Lists are not counted as fields, so their labels are not moved on their account.
    KeepLabelsOffFields(this);

    // Shown rounded, and stored as shown when "ОК" is pressed without touching it.
    values_.pileSide = RoundTo(settings.pileSide, 2);

    // Filled from values_ and not from the parameter, so the fields and Settings() agree on the
    // rounded pile side from the start.
    ShowText(orderNumber_, QString::fromStdString(values_.orderNumber));
    // An index outside the list shows the nearest end: 7 would select item 5, 1:50, and "ОК" would
    // then store 5.
    SetIndex(drawingScale_, values_.drawingScale);
    SetIndex(concreteClass_, values_.concreteClass);
    ShowReal(gammaB_, values_.gammaB);
    ShowReal(pileSide_, values_.pileSide);
    ShowReal(topAxisDistance_, values_.topAxisDistance);
    ShowReal(bottomAxisDistance_, values_.bottomAxisDistance);
    ShowReal(beddingThickness_, values_.beddingThickness);
    SetIndex(beddingMaterial_, values_.beddingMaterial);
    ShowReal(beddingOverhang_, values_.beddingOverhang);
    ShowReal(topTransverseSpacing_, values_.topTransverseSpacing);
    ShowReal(verticalMinSpacing_, values_.verticalMinSpacing);
    ShowReal(verticalMaxSpacing_, values_.verticalMaxSpacing);
    // Bar index 4 selects item 2, "14". An index below 2 turns negative, is clamped to the first
    // item and comes back from "ОК" as 2.
    SetIndex(minBar_, values_.minBarIndex - kFirstListedBar);
    ShowReal(bottomTransverseMinSpacing_, values_.bottomTransverseMinSpacing);
    ShowReal(bottomTransverseMaxSpacing_, values_.bottomTransverseMaxSpacing);
}

// The "ОК" button reaches this override through its connection to QDialog::accept, which is
// virtual.
void CiniDlg::accept()
{
    // Starting from the current values carries over whatever has no control in this dialog.
    ProjectSettings v = values_;
    FieldChecker check(this, warn_);
    check.Real(beddingThickness_, v.beddingThickness, inputranges::kBeddingThickness);
    check.Real(beddingOverhang_, v.beddingOverhang, inputranges::kBeddingOverhang);
    check.Real(bottomAxisDistance_, v.bottomAxisDistance, inputranges::kAxisDistance);
    check.Real(topAxisDistance_, v.topAxisDistance, inputranges::kAxisDistance);
    check.Real(pileSide_, v.pileSide, inputranges::kPileSide);
    // Written to the working copy even if a check fails, which does no harm because that copy is
    // then dropped.
    v.concreteClass = concreteClass_->currentIndex();
    check.FileText(orderNumber_, v.orderNumber);
    check.Real(gammaB_, v.gammaB, inputranges::kGammaB);
    check.Real(bottomTransverseMinSpacing_, v.bottomTransverseMinSpacing, inputranges::kBottomTransverseMinSpacing);
    check.Real(bottomTransverseMaxSpacing_, v.bottomTransverseMaxSpacing, inputranges::kBottomTransverseMaxSpacing);
    check.Real(topTransverseSpacing_, v.topTransverseSpacing, inputranges::kTopTransverseSpacing);
    check.Real(verticalMinSpacing_, v.verticalMinSpacing, inputranges::kVerticalSpacing);
    check.Real(verticalMaxSpacing_, v.verticalMaxSpacing, inputranges::kVerticalSpacing);
    // Returning without calling the base class keeps the dialog open with the typed texts in
    // place.
    if (!check.Passed()) return;
    // Reverses the shift made when the list was filled: item 3, "16", gives index 5.
    v.minBarIndex = minBar_->currentIndex() + kFirstListedBar;
    // The lists need no range check: they cannot be edited and the constructor has selected an
    // item in each.
    v.beddingMaterial = beddingMaterial_->currentIndex();
    v.drawingScale = drawingScale_->currentIndex();
    // Must come before the base call, which ends the dialog and lets the caller read Settings().
    values_ = v;
    QDialog::accept();
}
