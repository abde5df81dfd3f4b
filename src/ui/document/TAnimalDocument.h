#pragma once

#include "model/InputRules.h"
#include "model/UVesk.h"
#include "ui/document/TRestrictionsTable.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

// The animal being edited, without any widget: its model, its name, whether it was calculated,
// the restrictions' rows of its last calculation, and why its live estimate has no value. The
// window's inputs are read into it and shown from it; every page redraws from its signals.
class TAnimalDocument : public QObject {
    Q_OBJECT

public:
    explicit TAnimalDocument(QObject* parent = nullptr);

    const TVeskDairy& Dairy() const { return FDairy; }
    const QString& Name() const { return FName; }
    bool Calculado() const { return FCalculado; }
    TRestrictionsTable& Restrictions() { return FRestrictions; }
    // Why the estimate of the inputs last read has no value, in Spanish; none while it has one.
    const std::optional<std::string>& EstimateFailure() const { return FEstimateFailure; }

    // The name as the user types it; nameChanged is not told.
    void SetName(const QString& name) { FName = name; }
    // Reads the restrictions' codes, names and units from the names file of programFile.
    void LoadNames(const std::string& programFile);
    // Copies the inputs into the model in the window's reading order, estimates the intake and
    // tells the pages (changed). A whole number beyond 32 bits stops the copy where it stands,
    // the fields copied before it keeping their new values: the pages are told all the same, and
    // false tells the caller. Any other failure (a real beyond single precision) stops it with
    // nothing told.
    bool ReadInputs(const TInputValues& inputs);
    // Loads an animal: fill writes its inputs into the model (a model file, the host's offered
    // intake, a herd row, the start-up animal all come in here), then the name, when given, is
    // taken, and the inputs show the animal and are read back once (loaded). A fill that fails
    // leaves the inputs it wrote and nothing else changed.
    void Load(const std::function<void(TVeskDairy&)>& fill,
              const std::optional<QString>& name = std::nullopt);
    // Calculates the model as the inputs were last read and rebuilds the restrictions' rows from
    // it. The animal counts as calculated from the start: a calculation that fails leaves it so,
    // with the rows of the last one.
    void Calculate();

signals:
    // The inputs were read into the model.
    void changed();
    // An animal was loaded: the inputs are to show it and be read back.
    void loaded();
    // The name changed by a load.
    void nameChanged();
    // A calculation ended without failing.
    void calculated();

private:
    TVeskDairy FDairy;
    QString FName;
    bool FCalculado = false;
    TRestrictionsTable FRestrictions;
    std::optional<std::string> FEstimateFailure;
};
