#include "model/SectionFields.h"

namespace sectionfields {
namespace {

Field IntField(std::string_view caption, std::string_view name, int SectionInputs::*member,
               std::optional<inputranges::IntRange> range)
{
    return {.caption = caption, .name = name, .kind = Kind::Int, .intMember = member, .intRange = range};
}

Field RealField(std::string_view caption, std::string_view name, double SectionInputs::*member,
                inputranges::RealRange range)
{
    return {.caption = caption, .name = name, .kind = Kind::Real, .realMember = member, .realRange = range};
}

}  // namespace

const std::array<Field, kInputCount>& InputFields()
{
    static const std::array<Field, kInputCount> fields = {
        IntField("№", "№", &SectionInputs::number, std::nullopt),
        Field{.caption = "Расчетная cхема", .name = "Расчетная cхема", .kind = Kind::SpanScheme,
              .intMember = &SectionInputs::singleSpan},
        IntField("Ширина ростверка, см", "Ширина ростверка", &SectionInputs::width, inputranges::kWidth),
        IntField("Высота ростверка, см", "Высота ростверка", &SectionInputs::height, inputranges::kHeight),
        IntField("Ширина кладки, см", "Ширина кладки", &SectionInputs::masonryThickness, inputranges::kMasonryThickness),
        RealField("Расст. между осями свай, см", "Расст. между осями свай", &SectionInputs::pileSpacing,
                  inputranges::kStoredPileSpacing),
        Field{.caption = "Тип расположения свай", .name = "Тип расположения свай", .kind = Kind::PileLayout,
              .intMember = &SectionInputs::staggeredPiles},
        IntField("Кол-во рядов свай", "Кол-во рядов свай", &SectionInputs::pileRows, inputranges::kPileRows),
        IntField("Кол-во плоских каркасов", "Кол-во плоских каркасов", &SectionInputs::flatCageCount,
                 inputranges::kFlatCageCount),
        IntField("Длина каркаса, мм", "Длина каркаса", &SectionInputs::cageLength, inputranges::kCageLength),
        IntField("Длины свободных концов X, мм", "Длины свободных концов X", &SectionInputs::freeEndX,
                 inputranges::kFreeEnd),
        IntField("Длины свободных концов Y, мм", "Длины свободных концов Y", &SectionInputs::freeEndY,
                 inputranges::kFreeEnd),
        IntField("Объемный каркас марка", "Объемный каркас марка", &SectionInputs::spatialCageMark, std::nullopt),
        IntField("Объемный каркас кол-во", "Объемный каркас кол-во", &SectionInputs::spatialCageCount,
                 inputranges::kSpatialCageCount),
        RealField("Расчетная нагрузка на сваю, кН", "Расчетная нагрузка на сваю", &SectionInputs::pileLoad,
                  inputranges::kPileLoad),
        RealField("Расч. нагрузка на ростверк, кН/м", "Расч. нагрузка на ростверк", &SectionInputs::wallLoad,
                  inputranges::kWallLoad),
        RealField("Расст. от грани сваи до проема, см", "Расст. от грани сваи до проема",
                  &SectionInputs::openingDistance, inputranges::kOpeningDistance),
        RealField("Модуль деформации кладки E, МПа", "Модуль деформации кладки E", &SectionInputs::masonryModulus,
                  inputranges::kMasonryModulus),
    };
    return fields;
}

}  // namespace sectionfields
