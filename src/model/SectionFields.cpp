/*
 * Describes the section's inputs once, as a table of fields that point at the members of
 * SectionInputs, and derives the cell texts, the range checks and the dialog's rules from it.
 * Values are reached through a field's member pointer, chosen by its kind. The record order is a
 * second view holding pointers into the same table. The dialog's rules run parallel to the table,
 * index for index, so both must keep the same order.
 */
#include "model/SectionFields.h"

#include "model/InputMessages.h"
#include "model/NumberFormat.h"
#include "model/SectionGeometry.h"

namespace dunmalet {

namespace sectionfields {
namespace {

Field IntField(std::string_view caption, std::string_view name, std::string_view key,
               int SectionInputs::*member, std::optional<inputranges::IntRange> range)
{
    // realMember stays null, which is why a lookup by member in InputDialogRules can compare both
    // pointers of any field.
    return {.caption = caption, .name = name, .key = key, .kind = Kind::Int, .intMember = member,
            .intRange = range};
}

Field RealField(std::string_view caption, std::string_view name, std::string_view key,
                double SectionInputs::*member, inputranges::RealRange range)
{
    return {.caption = caption, .name = name, .key = key, .kind = Kind::Real, .realMember = member,
            .realRange = range};
}

}  // namespace

const std::array<Field, kInputCount>& InputFields()
{
    using namespace inputranges;
    // Built on the first call and kept until the program ends, so references and pointers to its
    // fields stay valid. Moving a row moves its dialog rule too: the pile rows must stay after the
    // width, and the free end Y after the cage length and X, because their layout checks read
    // those values.
    static const std::array<Field, kInputCount> fields = {
        IntField("№", "№", "number", &SectionInputs::number, std::nullopt),
        Field{.caption = "Расчетная cхема", .name = "Расчетная cхема", .key = "singleSpan",
              .kind = Kind::SpanScheme, .intMember = &SectionInputs::singleSpan},
        IntField("Ширина ростверка, см", "Ширина ростверка", "width", &SectionInputs::width, kWidth),
        IntField("Высота ростверка, см", "Высота ростверка", "height", &SectionInputs::height, kHeight),
        IntField("Ширина кладки, см", "Ширина кладки", "masonryThickness", &SectionInputs::masonryThickness,
                 kMasonryThickness),
        RealField("Расст. между осями свай, см", "Расст. между осями свай", "pileSpacing",
                  &SectionInputs::pileSpacing, kStoredPileSpacing),
        Field{.caption = "Тип расположения свай", .name = "Тип расположения свай", .key = "staggeredPiles",
              .kind = Kind::PileLayout, .intMember = &SectionInputs::staggeredPiles},
        IntField("Кол-во рядов свай", "Кол-во рядов свай", "pileRows", &SectionInputs::pileRows, kPileRows),
        IntField("Кол-во плоских каркасов", "Кол-во плоских каркасов", "flatCageCount",
                 &SectionInputs::flatCageCount, kFlatCageCount),
        IntField("Длина каркаса, мм", "Длина каркаса", "cageLength", &SectionInputs::cageLength, kCageLength),
        IntField("Длины свободных концов X, мм", "Длины свободных концов X", "freeEndX", &SectionInputs::freeEndX,
                 kFreeEnd),
        IntField("Длины свободных концов Y, мм", "Длины свободных концов Y", "freeEndY", &SectionInputs::freeEndY,
                 kFreeEnd),
        IntField("Объемный каркас марка", "Объемный каркас марка", "spatialCageMark",
                 &SectionInputs::spatialCageMark, std::nullopt),
        IntField("Объемный каркас кол-во", "Объемный каркас кол-во", "spatialCageCount",
                 &SectionInputs::spatialCageCount, kSpatialCageCount),
        RealField("Расчетная нагрузка на сваю, кН", "Расчетная нагрузка на сваю", "pileLoad",
                  &SectionInputs::pileLoad, kPileLoad),
        RealField("Расч. нагрузка на ростверк, кН/м", "Расч. нагрузка на ростверк", "wallLoad",
                  &SectionInputs::wallLoad, kWallLoad),
        RealField("Расст. от грани сваи до проема, см", "Расст. от грани сваи до проема", "openingDistance",
                  &SectionInputs::openingDistance, kOpeningDistance),
        RealField("Модуль деформации кладки E, МПа", "Модуль деформации кладки E", "masonryModulus",
                  &SectionInputs::masonryModulus, kMasonryModulus),
    };
    return fields;
}

const std::array<const Field*, kInputCount>& InputFieldsInRecordOrder()
{
    // The order is worked out once, by matching keys. For example, staggeredPiles has index 6 in
    // the table but 16 here. A key that matches no field would leave a null pointer in its place,
    // so a renamed key has to be changed in both lists.
    static const std::array<const Field*, kInputCount> order = [] {
        constexpr std::array<std::string_view, kInputCount> keys = {
            "number",          "singleSpan",      "width",           "height",         "masonryThickness",
            "pileSpacing",     "flatCageCount",   "cageLength",      "freeEndX",       "freeEndY",
            "spatialCageMark", "spatialCageCount", "wallLoad",       "pileLoad",       "masonryModulus",
            "openingDistance", "staggeredPiles",  "pileRows",
        };
        std::array<const Field*, kInputCount> fields{};
        for (size_t i = 0; i < kInputCount; ++i)
            for (const Field& f : InputFields())
                if (f.key == keys[i]) fields[i] = &f;
        return fields;
    }();
    return order;
}

// The field must be of a kind other than Real, since intMember is null there and reading through
// it is undefined; RealValue needs a Real field for the same reason.
int IntValue(const Field& f, const SectionInputs& s) { return s.*f.intMember; }
double RealValue(const Field& f, const SectionInputs& s) { return s.*f.realMember; }

std::string TableText(const Field& f, const SectionInputs& s)
{
    switch (f.kind) {
    case Kind::Int: return numberformat::Unsigned(s.*f.intMember);
    // One decimal is all the text keeps: 12.34 becomes 12.3, so a value read back from it may
    // differ from the stored one.
    case Kind::Real: return numberformat::Fixed(s.*f.realMember, 1);
    // Any nonzero value reads as single-span, while the layout below reads as staggered only for
    // exactly 1.
    case Kind::SpanScheme: return std::string(s.singleSpan != 0 ? kSingleSpanText : kMultiSpanText);
    case Kind::PileLayout: return std::string(s.staggeredPiles == 1 ? kStaggeredText : kRectangularText);
    }
    return {};
}

bool Holds(const Field& f, const SectionInputs& s)
{
    switch (f.kind) {
    // A field without a range, such as the number or the cage mark, accepts any integer.
    case Kind::Int: return !f.intRange || inputranges::In(s.*f.intMember, *f.intRange);
    case Kind::Real: return inputranges::In(s.*f.realMember, f.realRange);
    case Kind::SpanScheme:
    case Kind::PileLayout: return s.*f.intMember == 0 || s.*f.intMember == 1;
    }
    // Reached only by a kind outside the enumeration, which is refused.
    return false;
}

namespace {

// Checked where the last field each reads stands: the rows after the width, Y after the cage
// length and X.
std::string PileRowsRefusal(const SectionInputs& s, double pileSide)
{
    // With a width of 80 cm, a pile side of 30 cm and two rows the pitch is (80 - 30 - 20) / 1 =
    // 30 cm: the piles just touch and the text is empty. At 70 cm the pitch is 20 cm and the
    // layout is refused. A single row passes without a pitch being calculated.
    return sectiongeometry::PileRowsOverlap(s, pileSide) ? inputmsg::PileRowsDoNotFit(s.width, pileSide) : std::string();
}

// The pile side is not needed here; the parameter keeps the signature that the layoutRefusal
// pointer requires.
std::string FreeEndsRefusal(const SectionInputs& s, double)
{
    // Ends that add up to exactly the cage length are refused too: 200 + 300 mm in a cage of 500
    // mm fails, in one of 501 mm it passes.
    return sectiongeometry::FreeEndsFillCage(s) ? inputmsg::FreeEndsFillCage(s.cageLength) : std::string();
}

}  // namespace

DialogRules InputDialogRules(const ProjectSettings& settings)
{
    // The pile side is copied from the settings, so rules built earlier do not follow a later
    // change; they have to be built again.
    DialogRules rules{{}, settings.pileSide};
    for (size_t i = 0; i < kInputCount; ++i) {
        const Field& f = InputFields()[i];
        DialogRule& rule = rules.fields[i];
        // Starts from the ranges of the table with no layout check; the lines below replace only
        // what differs in the dialog.
        rule = {f.intRange, f.realRange};
        // Fields are recognised by member pointer, not by index, so these exceptions survive a
        // reordering of the table.
        if (f.realMember == &SectionInputs::pileSpacing) rule.realRange = inputranges::PileSpacing(settings.pileSide);
        if (f.intMember == &SectionInputs::spatialCageMark) rule.intRange = inputranges::kSpatialCageMark;
        if (f.intMember == &SectionInputs::pileRows) rule.layoutRefusal = PileRowsRefusal;
        if (f.intMember == &SectionInputs::freeEndY) rule.layoutRefusal = FreeEndsRefusal;
    }
    return rules;
}

std::string DialogRules::LayoutRefusal(size_t i, const SectionInputs& s) const
{
    // The index must be below kInputCount and counts in table order. Only the values up to field i
    // need to have been read into the section by then.
    return fields[i].layoutRefusal ? fields[i].layoutRefusal(s, pileSide) : std::string();
}

}  // namespace sectionfields

}  // namespace dunmalet
