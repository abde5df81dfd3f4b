#pragma once

#include "model/NASEMTable.h"
#include "ui/mainwindow/TTextTableModel.h"

#include <optional>

// The table of the page "NASEM 2021" as an item model: one row per requirement, the columns of
// NASEMColumnTitles, the cells as vesk-calc --nasem writes them with the regional decimal
// separator, a negative part with a minus sign that stands out and a tooltip that says what it
// is, and "Vesk / NASEM" with its "%", in red below 90 % and in blue above 110 %. Without a table
// only the titles and units of the rows show.
class TNASEMTableModel : public TTextTableModel<NASEMNutrientCount, NASEMColumnCount> {
public:
    explicit TNASEMTableModel(QObject* parent);

    // Shows table with decimalSeparator; only the cells whose text changes are told to the views.
    void Show(const std::optional<TNASEMTable>& table, char decimalSeparator);
    const std::optional<TNASEMTable>& Table() const { return FTable; }

private:
    QVariant CellData(std::size_t row, std::size_t column, int role) const override;

    std::optional<TNASEMTable> FTable;
};
