/*
 * Keeps the animal's model and wraps input reading, loading and calculation so that each one ends
 * in the signal the pages redraw from.
 */
#include "ui/document/TAnimalDocument.h"

#include "model/AnimalInputs.h"
#include "model/EstimateFailure.h"
#include "model/FloatError.h"
#include "model/NumericRules.h"

TAnimalDocument::TAnimalDocument(QObject* parent) : QObject(parent) {}

void TAnimalDocument::LoadNames(const std::string& programFile) {
    FDairy.LoadNames(programFile);
}

bool TAnimalDocument::ReadInputs(const TInputValues& inputs) {
    bool complete = true;
    try {
        // The estimate still runs on whatever was copied before the failure.
        ReadInputValues(inputs, FDairy);
    } catch (const EConvertError&) {
        complete = false;
    }
    try {
        FDairy.EstimateIntake();
        FEstimateFailure.reset();
    } catch (const EMathError& failure) {
        // The reason is kept until an estimate succeeds. changed is sent either way.
        FEstimateFailure = EstimateFailureReason(FDairy, failure);
    }
    emit changed();
    return complete;
}

void TAnimalDocument::Load(const std::function<void(TVeskDairy&)>& fill,
                           const std::optional<QString>& name) {
    fill(FDairy);
    if (name && *name != FName) {
        FName = *name;
        emit nameChanged();
    }
    emit loaded();
}

void TAnimalDocument::Calculate() {
    // It is set before the model calculates, so a calculation that throws still leaves the animal
    // marked as calculated.
    FCalculado = true;
    FDairy.Calculate();
    FRestrictions.FillRestrictions(FDairy);
    emit calculated();
}
