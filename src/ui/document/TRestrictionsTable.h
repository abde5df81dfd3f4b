#pragma once

#include "ui/widgets/TTableModel.h"

class TVeskDairy;

// The restrictions table: one row per restriction of the calculated model, in the report's
// order, with its code, name, unit, limits and the mark that sends it to the host. The user may
// correct the limits and the marks; the code and the name are read-only in the grid.
class TRestrictionsTable : public TTableModel {
    Q_OBJECT

public:
    explicit TRestrictionsTable(QObject* parent = nullptr);

    // Rebuilds the table from the calculated model, discarding every correction.
    void FillRestrictions(const TVeskDairy& dairy);

    TTableField& mtCodigo;
    TTableField& mtNombre;
    TTableField& mtUnidad;
    TTableField& mtMin;
    TTableField& mtMax;
    TTableField& mtEnviar;
};
