#pragma once

#include <QDialog>

#include "model/ProjectSettings.h"
#include "ui/FieldChecker.h"

class QComboBox;
class QLineEdit;

// "Начальные настройки для расчета": the project settings, each field beside the dimension or
// label of the grillage cross-section it sets. "ОК" checks the fields and closes only when all pass.
class CiniDlg : public QDialog {
    Q_OBJECT
public:
    explicit CiniDlg(const dunmalet::ProjectSettings& settings, QWidget* parent = nullptr);

    // The values accepted by "ОК"; before that, the values shown (the pile side rounded).
    const dunmalet::ProjectSettings& Settings() const { return values_; }

    void SetWarningHandler(WarningFn warn) { warn_ = std::move(warn); }

    void accept() override;

private:
    dunmalet::ProjectSettings values_;
    WarningFn warn_ = ShowWarningBox;

    QLineEdit* orderNumber_;
    QComboBox* drawingScale_;
    QComboBox* concreteClass_;
    QLineEdit* gammaB_;
    QLineEdit* pileSide_;
    QLineEdit* topAxisDistance_;
    QLineEdit* bottomAxisDistance_;
    QLineEdit* beddingThickness_;
    QComboBox* beddingMaterial_;
    QLineEdit* beddingOverhang_;
    QLineEdit* topTransverseSpacing_;
    QLineEdit* verticalMinSpacing_;
    QLineEdit* verticalMaxSpacing_;
    QComboBox* minBar_;
    QLineEdit* bottomTransverseMinSpacing_;
    QLineEdit* bottomTransverseMaxSpacing_;
};
