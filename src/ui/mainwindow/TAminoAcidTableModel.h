#pragma once

#include "model/AminoAcidTable.h"
#include "ui/mainwindow/TTextTableModel.h"

#include <optional>

// The table "Aminoácidos esenciales absorbidos" of the page "NASEM 2021" as an item model: one row
// per amino acid, the columns of AminoAcidColumnTitles, the cells as vesk-calc --amino-acids writes
// them with the regional decimal separator, a negative part with a minus sign that stands out and
// a tooltip that says what it is. Without amino acids only the rows' titles show.
class TAminoAcidTableModel : public TTextTableModel<AminoAcidCount, AminoAcidColumnCount> {
public:
    explicit TAminoAcidTableModel(QObject* parent);

    // Shows amino with decimalSeparator; only the cells whose text changes are told to the views.
    void Show(const std::optional<TAminoAcidsNASEM>& amino, char decimalSeparator);
    const std::optional<TAminoAcidsNASEM>& AminoAcids() const { return FAminoAcids; }

private:
    QVariant CellData(std::size_t row, std::size_t column, int role) const override;

    std::optional<TAminoAcidsNASEM> FAminoAcids;
};
