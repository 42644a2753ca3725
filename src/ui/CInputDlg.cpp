#include "ui/CInputDlg.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include "model/Project.h"
#include "ui/DialogControls.h"

namespace {

QButtonGroup* RadioPair(QWidget* dialog, QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(dialog);
    group->addButton(first, 0);
    group->addButton(second, 1);
    return group;
}

}  // namespace

CInputDlg::CInputDlg(const Project& project, QWidget* parent)
    : QDialog(parent), pileSpacingRange_(inputranges::PileSpacing(project.settings.pileSide))
{
    using namespace controls;
    Template(this, QStringLiteral("Параметры сечения"), 293, 346);
    OkButton(this, 172, 324);
    CancelButton(this, 236, 324);

    Label(this, QStringLiteral("Номер сечения"), 18, 14, 78, 12);
    number_ = Edit(this, QStringLiteral("number"), 107, 11, 40, 14);

    Frame(this, QStringLiteral("Расчетная схема"), 21, 32, 97, 48);
    spanScheme_ = RadioPair(
        this, Radio(this, QStringLiteral("singleSpan"), QStringLiteral("Однопролетная"), 31, 45, 70, 10),
        Radio(this, QStringLiteral("multiSpan"), QStringLiteral("Многопролетная"), 31, 64, 73, 10));

    Label(this, QStringLiteral("Ширина ростверка, см"), 158, 14, 76, 8);
    width_ = Edit(this, QStringLiteral("width"), 240, 11, 40, 14);
    Label(this, QStringLiteral("Высота ростверка, см"), 158, 35, 76, 8);
    height_ = Edit(this, QStringLiteral("height"), 240, 33, 40, 14);
    Label(this, QStringLiteral("Толщина кладки, см"), 158, 58, 76, 8);
    masonryThickness_ = Edit(this, QStringLiteral("masonryThickness"), 240, 56, 40, 14);

    Label(this, QStringLiteral("Расст. между осями свай, см"), 16, 92, 81, 20);
    pileSpacing_ = Edit(this, QStringLiteral("pileSpacing"), 107, 92, 40, 14);
    Label(this, QStringLiteral("Кол-во рядов свай"), 19, 124, 78, 12);
    pileRows_ = Edit(this, QStringLiteral("pileRows"), 107, 122, 40, 14);

    Frame(this, QStringLiteral("Тип расположения свай"), 164, 87, 119, 52);
    arrangement_ = RadioPair(
        this, Radio(this, QStringLiteral("rectangularGrid"), QStringLiteral("Прямоугольная сетка"), 172, 102, 89, 10),
        Radio(this, QStringLiteral("staggered"), QStringLiteral("Шахматное расположение"), 172, 121, 105, 10));

    Frame(this, QStringLiteral("Плоские каркасы"), 21, 150, 231, 54);
    Label(this, QStringLiteral("Кол-во плоских каркасов"), 34, 162, 55, 18);
    flatCageCount_ = Edit(this, QStringLiteral("flatCageCount"), 106, 161, 40, 14);
    Label(this, QStringLiteral("Длина каркаса, мм"), 26, 186, 73, 13);
    cageLength_ = Edit(this, QStringLiteral("cageLength"), 106, 184, 40, 14);
    Label(this, QStringLiteral("Выпуски X, мм"), 158, 163, 47, 11, Qt::AlignLeft | Qt::AlignTop);
    freeEndX_ = Edit(this, QStringLiteral("freeEndX"), 208, 161, 34, 14);
    Label(this, QStringLiteral("Выпуски Y, мм"), 160, 187, 47, 9, Qt::AlignLeft | Qt::AlignTop);
    freeEndY_ = Edit(this, QStringLiteral("freeEndY"), 208, 184, 34, 14);

    Frame(this, QStringLiteral("Объемный каркас"), 21, 207, 178, 46);
    Label(this, QStringLiteral("марка"), 25, 229, 25, 9, Qt::AlignLeft | Qt::AlignTop);
    spatialCageMark_ = Edit(this, QStringLiteral("spatialCageMark"), 54, 228, 40, 14);
    Label(this, QStringLiteral("количество"), 108, 229, 39, 9, Qt::AlignLeft | Qt::AlignTop);
    spatialCageCount_ = Edit(this, QStringLiteral("spatialCageCount"), 154, 228, 40, 14);

    Label(this, QStringLiteral("Расчетная нагрузка на сваю, кН"), 11, 264, 78, 24);
    pileLoad_ = Edit(this, QStringLiteral("pileLoad"), 107, 264, 40, 14);
    Label(this, QStringLiteral("Расч. нагрузка на ростверк, кН/м"), 160, 264, 61, 19);
    wallLoad_ = Edit(this, QStringLiteral("wallLoad"), 240, 264, 40, 14);
    Label(this, QStringLiteral("Расст. от границы сваи до проема, см"), 11, 295, 78, 21);
    openingDistance_ = Edit(this, QStringLiteral("openingDistance"), 107, 297, 40, 14);
    Label(this, QStringLiteral("Модуль деформации кладки E, МПа"), 162, 297, 77, 24);
    masonryModulus_ = Edit(this, QStringLiteral("masonryModulus"), 240, 297, 40, 14);

    // A new section: the number after the last one, zeros elsewhere, both first choices.
    const auto& sections = project.Sections();
    values_.number = sections.empty() ? 1 : sections.back()->number + 1;
    values_.singleSpan = 1;
    Show(values_);
}

void CInputDlg::LoadFrom(const Section& section)
{
    values_.CopyInputsFrom(section);
    Show(values_);
}

void CInputDlg::StoreInto(Section& section) const { section.CopyInputsFrom(values_); }

void CInputDlg::Show(const Section& v)
{
    using controls::ShowInt, controls::ShowReal;
    ShowInt(number_, v.number);
    spanScheme_->button(v.singleSpan != 0 ? 0 : 1)->setChecked(true);
    ShowInt(width_, v.width);
    ShowInt(height_, v.height);
    ShowInt(masonryThickness_, v.masonryThickness);
    ShowReal(pileSpacing_, v.pileSpacing);
    ShowInt(pileRows_, v.pileRows);
    arrangement_->button(v.staggeredPiles == 1 ? 1 : 0)->setChecked(true);
    ShowInt(flatCageCount_, v.flatCageCount);
    ShowInt(cageLength_, v.cageLength);
    ShowInt(freeEndX_, v.freeEndX);
    ShowInt(freeEndY_, v.freeEndY);
    ShowInt(spatialCageMark_, v.spatialCageMark);
    ShowInt(spatialCageCount_, v.spatialCageCount);
    ShowReal(pileLoad_, v.pileLoad);
    ShowReal(wallLoad_, v.wallLoad);
    ShowReal(openingDistance_, v.openingDistance);
    ShowReal(masonryModulus_, v.masonryModulus);
}

void CInputDlg::accept()
{
    Section v = values_;
    FieldChecker check(this, warn_);
    check.Int(number_, v.number);
    check.Int(width_, v.width, inputranges::kWidth);
    check.Int(height_, v.height, inputranges::kHeight);
    check.Int(masonryThickness_, v.masonryThickness, inputranges::kMasonryThickness);
    check.Real(pileSpacing_, v.pileSpacing, pileSpacingRange_);
    check.Int(pileRows_, v.pileRows, inputranges::kPileRows);
    check.Int(flatCageCount_, v.flatCageCount, inputranges::kFlatCageCount);
    check.Int(cageLength_, v.cageLength, inputranges::kCageLength);
    check.Int(freeEndX_, v.freeEndX, inputranges::kFreeEnd);
    check.Int(freeEndY_, v.freeEndY, inputranges::kFreeEnd);
    check.Int(spatialCageMark_, v.spatialCageMark, inputranges::kSpatialCageMark);
    check.Int(spatialCageCount_, v.spatialCageCount, inputranges::kSpatialCageCount);
    check.Real(pileLoad_, v.pileLoad, inputranges::kPileLoad);
    check.Real(wallLoad_, v.wallLoad, inputranges::kWallLoad);
    check.Real(openingDistance_, v.openingDistance, inputranges::kOpeningDistance);
    check.Real(masonryModulus_, v.masonryModulus, inputranges::kMasonryModulus);
    if (!check.Passed()) return;
    // Span scheme index 0 is the single-span scheme.
    v.singleSpan = spanScheme_->checkedId() == 0 ? 1 : 0;
    v.staggeredPiles = arrangement_->checkedId() == 1 ? 1 : 0;
    values_ = v;
    QDialog::accept();
}
