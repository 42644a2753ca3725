#include "model/SectionFields.h"

namespace sectionfields {
namespace {

Field IntField(std::string_view caption, std::string_view name, int Section::*member,
               std::optional<inputranges::IntRange> range)
{
    return {.caption = caption, .name = name, .kind = Kind::Int, .intMember = member, .intRange = range};
}

Field RealField(std::string_view caption, std::string_view name, double Section::*member,
                inputranges::RealRange range)
{
    return {.caption = caption, .name = name, .kind = Kind::Real, .realMember = member, .realRange = range};
}

}  // namespace

const std::array<Field, kInputCount>& InputFields()
{
    static const std::array<Field, kInputCount> fields = {
        IntField("№", "№", &Section::number, std::nullopt),
        Field{.caption = "Расчетная cхема", .name = "Расчетная cхема", .kind = Kind::SpanScheme,
              .intMember = &Section::singleSpan},
        IntField("Ширина ростверка, см", "Ширина ростверка", &Section::width, inputranges::kWidth),
        IntField("Высота ростверка, см", "Высота ростверка", &Section::height, inputranges::kHeight),
        IntField("Ширина кладки, см", "Ширина кладки", &Section::masonryThickness, inputranges::kMasonryThickness),
        RealField("Расст. между осями свай, см", "Расст. между осями свай", &Section::pileSpacing,
                  inputranges::kStoredPileSpacing),
        Field{.caption = "Тип расположения свай", .name = "Тип расположения свай", .kind = Kind::PileLayout,
              .intMember = &Section::staggeredPiles},
        IntField("Кол-во рядов свай", "Кол-во рядов свай", &Section::pileRows, inputranges::kPileRows),
        IntField("Кол-во плоских каркасов", "Кол-во плоских каркасов", &Section::flatCageCount,
                 inputranges::kFlatCageCount),
        IntField("Длина каркаса, мм", "Длина каркаса", &Section::cageLength, inputranges::kCageLength),
        IntField("Длины свободных концов X, мм", "Длины свободных концов X", &Section::freeEndX,
                 inputranges::kFreeEnd),
        IntField("Длины свободных концов Y, мм", "Длины свободных концов Y", &Section::freeEndY,
                 inputranges::kFreeEnd),
        IntField("Объемный каркас марка", "Объемный каркас марка", &Section::spatialCageMark, std::nullopt),
        IntField("Объемный каркас кол-во", "Объемный каркас кол-во", &Section::spatialCageCount,
                 inputranges::kSpatialCageCount),
        RealField("Расчетная нагрузка на сваю, кН", "Расчетная нагрузка на сваю", &Section::pileLoad,
                  inputranges::kPileLoad),
        RealField("Расч. нагрузка на ростверк, кН/м", "Расч. нагрузка на ростверк", &Section::wallLoad,
                  inputranges::kWallLoad),
        RealField("Расст. от грани сваи до проема, см", "Расст. от грани сваи до проема",
                  &Section::openingDistance, inputranges::kOpeningDistance),
        RealField("Модуль деформации кладки E, МПа", "Модуль деформации кладки E", &Section::masonryModulus,
                  inputranges::kMasonryModulus),
    };
    return fields;
}

}  // namespace sectionfields
