#include "model/SectionFields.h"

namespace sectionfields {
namespace {

Field IntField(std::string_view caption, std::string_view name, int Section::*member,
               std::optional<ranges::IntRange> range)
{
    return {caption, name, Kind::Int, member, nullptr, range, {}};
}

Field RealField(std::string_view caption, std::string_view name, double Section::*member,
                ranges::RealRange range)
{
    return {caption, name, Kind::Real, nullptr, member, std::nullopt, range};
}

}  // namespace

const std::array<Field, kInputCount>& InputFields()
{
    static const std::array<Field, kInputCount> fields = {
        IntField("№", "№", &Section::number, std::nullopt),
        Field{"Расчетная cхема", "Расчетная cхема", Kind::SpanScheme, &Section::singleSpan},
        IntField("Ширина ростверка, см", "Ширина ростверка", &Section::width, ranges::kWidth),
        IntField("Высота ростверка, см", "Высота ростверка", &Section::height, ranges::kHeight),
        IntField("Ширина кладки, см", "Ширина кладки", &Section::masonryThickness, ranges::kMasonryThickness),
        RealField("Расст. между осями свай, см", "Расст. между осями свай", &Section::pileSpacing,
                  ranges::kStoredPileSpacing),
        Field{"Тип расположения свай", "Тип расположения свай", Kind::PileLayout, &Section::staggeredPiles},
        IntField("Кол-во рядов свай", "Кол-во рядов свай", &Section::pileRows, ranges::kPileRows),
        IntField("Кол-во плоских каркасов", "Кол-во плоских каркасов", &Section::flatCageCount,
                 ranges::kFlatCageCount),
        IntField("Длина каркаса, мм", "Длина каркаса", &Section::cageLength, ranges::kCageLength),
        IntField("Длины свободных концов X, мм", "Длины свободных концов X", &Section::freeEndX,
                 ranges::kFreeEnd),
        IntField("Длины свободных концов Y, мм", "Длины свободных концов Y", &Section::freeEndY,
                 ranges::kFreeEnd),
        IntField("Объемный каркас марка", "Объемный каркас марка", &Section::spatialCageMark, std::nullopt),
        IntField("Объемный каркас кол-во", "Объемный каркас кол-во", &Section::spatialCageCount,
                 ranges::kSpatialCageCount),
        RealField("Расчетная нагрузка на сваю, кН", "Расчетная нагрузка на сваю", &Section::pileLoad,
                  ranges::kPileLoad),
        RealField("Расч. нагрузка на ростверк, кН/м", "Расч. нагрузка на ростверк", &Section::wallLoad,
                  ranges::kWallLoad),
        RealField("Расст. от грани сваи до проема, см", "Расст. от грани сваи до проема",
                  &Section::openingDistance, ranges::kOpeningDistance),
        RealField("Модуль деформации кладки E, МПа", "Модуль деформации кладки E", &Section::masonryModulus,
                  ranges::kMasonryModulus),
    };
    return fields;
}

}  // namespace sectionfields
