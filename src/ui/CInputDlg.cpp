/*
 * Edits the input fields of one section on a private copy. The constructor creates the edits under
 * the keys of the field table and then looks them up by key; after that, showing and checking both
 * walk the table, and the two radio choices are handled apart. The caller may load an existing
 * section over the defaults of a new one, runs the dialog, and stores the result once it was
 * accepted. A failed check leaves the copy as it was.
 */
#include "ui/CInputDlg.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include "model/Project.h"
#include "model/SectionFields.h"
#include "ui/DialogControls.h"

using dunmalet::Project;
using dunmalet::Section;
namespace sectionfields = dunmalet::sectionfields;

namespace {

// The fixed ids 0 and 1 are what Show and accept use to set and read the choice. A group per pair
// also keeps the two pairs independent, although their buttons belong to the same dialog.
QButtonGroup* RadioPair(QWidget* dialog, QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(dialog);
    group->addButton(first, 0);
    group->addButton(second, 1);
    return group;
}

}  // namespace

// The rules are worked out once, from the settings at the time the dialog is made.
CInputDlg::CInputDlg(const Project& project, QWidget* parent)
    : QDialog(parent), rules_(sectionfields::InputDialogRules(project.settings))
{
    using namespace controls;
    Template(this, QStringLiteral("Параметры сечения"), 293, 346);
    OkButton(this, 172, 324);
    CancelButton(this, 236, 324);

    Label(this, QStringLiteral("Номер сечения"), 18, 14, 78, 12);
    // The name must equal the field's key in the table. With another name the lookup below finds
    // nothing, and the field is then skipped both when showing and when checking.
    Edit(this, QStringLiteral("number"), 107, 11, 40, 14);

    Frame(this, QStringLiteral("Расчетная схема"), 21, 32, 97, 48);
    spanScheme_ = RadioPair(
        this, Radio(this, QStringLiteral("singleSpan"), QStringLiteral("Однопролетная"), 31, 45, 70, 10),
        Radio(this, QStringLiteral("multiSpan"), QStringLiteral("Многопролетная"), 31, 64, 73, 10));

    Label(this, QStringLiteral("Ширина ростверка, см"), 158, 14, 76, 8);
    Edit(this, QStringLiteral("width"), 240, 11, 40, 14);
    Label(this, QStringLiteral("Высота ростверка, см"), 158, 35, 76, 8);
    Edit(this, QStringLiteral("height"), 240, 33, 40, 14);
    Label(this, QStringLiteral("Толщина кладки, см"), 158, 58, 76, 8);
    Edit(this, QStringLiteral("masonryThickness"), 240, 56, 40, 14);

    Label(this, QStringLiteral("Расст. между осями свай, см"), 16, 92, 81, 20);
    Edit(this, QStringLiteral("pileSpacing"), 107, 92, 40, 14);
    Label(this, QStringLiteral("Кол-во рядов свай"), 19, 124, 78, 12);
    Edit(this, QStringLiteral("pileRows"), 107, 122, 40, 14);

    Frame(this, QStringLiteral("Тип расположения свай"), 164, 87, 119, 52);
    arrangement_ = RadioPair(
        this, Radio(this, QStringLiteral("rectangularGrid"), QStringLiteral("Прямоугольная сетка"), 172, 102, 89, 10),
        Radio(this, QStringLiteral("staggered"), QStringLiteral("Шахматное расположение"), 172, 121, 105, 10));

    Frame(this, QStringLiteral("Плоские каркасы"), 21, 150, 231, 54);
    Label(this, QStringLiteral("Кол-во плоских каркасов"), 34, 162, 55, 18);
    Edit(this, QStringLiteral("flatCageCount"), 106, 161, 40, 14);
    Label(this, QStringLiteral("Длина каркаса, мм"), 26, 186, 73, 13);
    Edit(this, QStringLiteral("cageLength"), 106, 184, 40, 14);
    Label(this, QStringLiteral("Выпуски X, мм"), 158, 163, 47, 11, Qt::AlignLeft | Qt::AlignTop);
    Edit(this, QStringLiteral("freeEndX"), 208, 161, 34, 14);
    Label(this, QStringLiteral("Выпуски Y, мм"), 160, 187, 47, 9, Qt::AlignLeft | Qt::AlignTop);
    Edit(this, QStringLiteral("freeEndY"), 208, 184, 34, 14);

    Frame(this, QStringLiteral("Объемный каркас"), 21, 207, 178, 46);
    Label(this, QStringLiteral("марка"), 25, 229, 25, 9, Qt::AlignLeft | Qt::AlignTop);
    Edit(this, QStringLiteral("spatialCageMark"), 54, 228, 40, 14);
    Label(this, QStringLiteral("количество"), 108, 229, 39, 9, Qt::AlignLeft | Qt::AlignTop);
    Edit(this, QStringLiteral("spatialCageCount"), 154, 228, 40, 14);

    Label(this, QStringLiteral("Расчетная нагрузка на сваю, кН"), 11, 264, 78, 24);
    Edit(this, QStringLiteral("pileLoad"), 107, 264, 40, 14);
    Label(this, QStringLiteral("Расч. нагрузка на ростверк, кН/м"), 160, 264, 61, 19);
    Edit(this, QStringLiteral("wallLoad"), 240, 264, 40, 14);
    Label(this, QStringLiteral("Расст. от границы сваи до проема, см"), 11, 295, 78, 21);
    Edit(this, QStringLiteral("openingDistance"), 107, 297, 40, 14);
    Label(this, QStringLiteral("Модуль деформации кладки E, МПа"), 162, 297, 77, 24);
    Edit(this, QStringLiteral("masonryModulus"), 240, 297, 40, 14);
    // It is given just the dialog, so it comes after the last label and edit have been created.
    KeepLabelsOffFields(this);
    for (size_t i = 0; i < edits_.size(); ++i) {
        const std::string_view key = sectionfields::InputFields()[i].key;
        // The key is a string_view, which need not end in a zero byte, so its length is passed
        // along. An entry stays null where no edit bears the key.
        edits_[i] = findChild<QLineEdit*>(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    }

    // A new section: the number after the last one, zeros elsewhere, both first choices.
    const auto& sections = project.Sections();
    // The last section in the list counts, not the largest number: after 1, 7, 3 the dialog offers
    // 4.
    values_.number = sections.empty() ? 1 : sections.back()->number + 1;
    values_.singleSpan = 1;
    Show(values_);
}

// The copy is replaced as well as the display, because accept starts from it and keeps its value
// wherever a field has no edit.
void CInputDlg::LoadFrom(const Section& section)
{
    values_.CopyInputsFrom(section);
    Show(values_);
}

// The copy changes on loading and on a successful accept, so what was typed before a cancel does
// not get here.
void CInputDlg::StoreInto(Section& section) const { section.CopyInputsFrom(values_); }

void CInputDlg::Show(const Section& v)
{
    for (size_t i = 0; i < edits_.size(); ++i) {
        const sectionfields::Field& f = sectionfields::InputFields()[i];
        if (!edits_[i]) continue;
        // The kind tells which member of the field applies, the real or the integer one; accept
        // makes the same choice when reading.
        if (f.kind == sectionfields::Kind::Real)
            controls::ShowReal(edits_[i], sectionfields::RealValue(f, v));
        else
            controls::ShowInt(edits_[i], sectionfields::IntValue(f, v));
    }
    // Any non-zero value counts as single span, but just an exact 1 as staggered; other values
    // show the rectangular grid.
    spanScheme_->button(v.singleSpan != 0 ? 0 : 1)->setChecked(true);
    arrangement_->button(v.staggeredPiles == 1 ? 1 : 0)->setChecked(true);
}

// Reads the edits into a local section and commits it at the end. On a refusal the function
// returns before the base class is called, so the dialog stays open with the typed text and the
// earlier copy intact.
void CInputDlg::accept()
{
    Section v = values_;
    FieldChecker check(this, warn_);
    // In the table's order.
    for (size_t i = 0; i < edits_.size(); ++i) {
        const sectionfields::Field& f = sectionfields::InputFields()[i];
        if (!edits_[i]) continue;
        if (f.kind == sectionfields::Kind::Real)
            check.Real(edits_[i], v.*f.realMember, rules_.fields[i].realRange);
        else
            check.Int(edits_[i], v.*f.intMember, rules_.fields[i].intRange);
        // Leaves at the first bad field, so a layout rule is not tried on a value that failed its
        // own range.
        if (!check.Passed()) break;
        // The rule for field i sees the new values up to i, while later fields still hold the old
        // ones. That makes the order of the table part of the rules.
        if (const std::string refusal = rules_.LayoutRefusal(i, v); !refusal.empty())
            check.Require(false, edits_[i], refusal);
    }
    if (!check.Passed()) return;
    // Span scheme index 0 is the single-span scheme.
    v.singleSpan = spanScheme_->checkedId() == 0 ? 1 : 0;
    v.staggeredPiles = arrangement_->checkedId() == 1 ? 1 : 0;
    // Set before the base class closes the dialog, so a caller that finds it accepted can store
    // the values at once.
    values_ = v;
    QDialog::accept();
}
