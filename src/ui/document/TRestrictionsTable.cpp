/*
 * Declares the six fields of the restrictions grid and refills its rows from the model's
 * restriction records.
 */
#include "ui/document/TRestrictionsTable.h"

#include "model/UVesk.h"

TRestrictionsTable::TRestrictionsTable(QObject* parent)
    : TTableModel(parent), mtCodigo(AddField("Codigo", TFieldKind::Integer)),
      mtNombre(AddField("Nombre", TFieldKind::Text, 30)),
      mtUnidad(AddField("Unidad", TFieldKind::Text, 10)),
      mtMin(AddField("Min", TFieldKind::Currency)), mtMax(AddField("Max", TFieldKind::Currency)),
      mtEnviar(AddField("Enviar", TFieldKind::Boolean)) {
    mtMin.DisplayLabel = "Mínimo";
    mtMin.DisplayFormat = "0.0000";
    mtMax.DisplayLabel = "Máximo";
    mtMax.DisplayFormat = "0.0000";
    mtEnviar.TrueText = "Sí";
    mtEnviar.FalseText = "No";
    SetReadOnly(mtCodigo);
    SetReadOnly(mtNombre);
}

void TRestrictionsTable::FillRestrictions(const TVeskDairy& dairy) {
    // Closing and reopening empties the rows, so every correction is lost.
    Close();
    Open();
    for (const TRestrictionSlot& slot : RestrictionOrder) {
        // slot.Record points to a member of the model, taken in RestrictionOrder's order.
        const TRestriccion& record = dairy.*slot.Record;
        // A restriction whose slot has no maximum gets an empty Max cell rather than a number.
        AppendRecord({record.Codigo, record.Nombre, record.Unidad, record.Min.ToDouble(),
                      slot.HasMax ? TFieldValue(record.Max.ToDouble()) : TFieldValue(),
                      record.Enviar});
    }
}
