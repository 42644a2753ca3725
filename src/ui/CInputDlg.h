#pragma once

#include <QDialog>

#include <array>

#include "model/Section.h"
#include "model/SectionFields.h"
#include "ui/FieldChecker.h"

namespace dunmalet { class Project; }
class QButtonGroup;
class QLineEdit;

// "Параметры сечения": the input data of one section. Offers the next section number and zeros for
// a new section; "ОК" checks every field against its range and closes only when all pass.
class CInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInputDlg(const dunmalet::Project& project, QWidget* parent = nullptr);

    // Shows the inputs of a section for editing.
    void LoadFrom(const dunmalet::Section& section);
    // Writes the accepted values into the input fields of a section; its results stay.
    void StoreInto(dunmalet::Section& section) const;

    void SetWarningHandler(WarningFn warn) { warn_ = std::move(warn); }

    void accept() override;

private:
    void Show(const dunmalet::Section& values);

    dunmalet::Section values_;  // only the input fields are used
    dunmalet::sectionfields::DialogRules rules_;  // for the project's settings
    WarningFn warn_ = ShowWarningBox;

    QButtonGroup* spanScheme_;
    QButtonGroup* arrangement_;
    // The edit of each input field, named by its key, in the field list's order; none for the choices.
    std::array<QLineEdit*, dunmalet::sectionfields::kInputCount> edits_{};
};
