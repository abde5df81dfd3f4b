#pragma once

#include "model/AminoAcidTable.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <optional>

// The table "Aminoácidos esenciales absorbidos" of the page "NASEM 2021" as an item model: one row
// per amino acid, the columns of AminoAcidColumnTitles, the cells as vesk-calc --amino-acids writes
// them with the regional decimal separator, a negative part with a minus sign that stands out and
// a tooltip that says what it is. Without amino acids only the rows' titles show.
class TAminoAcidTableModel : public QAbstractTableModel {
public:
    explicit TAminoAcidTableModel(QObject* parent);

    // Shows amino with decimalSeparator; only the cells whose text changes are told to the views.
    void Show(const std::optional<TAminoAcidsNASEM>& amino, char decimalSeparator);
    const std::optional<TAminoAcidsNASEM>& AminoAcids() const { return FAminoAcids; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    using TRowTexts = std::array<QString, AminoAcidColumnCount>;

    std::optional<TAminoAcidsNASEM> FAminoAcids;
    std::array<TRowTexts, AminoAcidCount> FTexts;
};
