#include "ui/mainwindow/TAminoAcidTableModel.h"

#include "ui/mainwindow/SignedText.h"

namespace {

// What each column holds, for its header's tooltip.
constexpr std::array<const char*, AminoAcidColumnCount> ColumnTips{
    "Aminoácido esencial absorbido según NASEM 2021, en g/día",
    "Mantenimiento: piel, pérdidas fecales metabólicas y urinarias",
    "Producción de leche",
    "Útero grávido; negativa mientras el útero se retrae tras el parto",
    "Ganancia de peso, en la proporción del aminoácido en el cuerpo",
    "Suma de las partes",
    "Total en % del total de la proteína metabolizable"};

// The titles broken into two lines, so that the table fits beside the page's inputs.
constexpr std::array<const char*, AminoAcidColumnCount> ShownTitles{
    "Aminoácido", "Mante-\nnimiento", "Lacta-\nción", "Gesta-\nción", "Creci-\nmiento",
    "Total",      "% de\nla PM"};

bool IsPart(std::size_t column) {
    return column >= acMaintenance && column <= acGrowth;
}

} // namespace

TAminoAcidTableModel::TAminoAcidTableModel(QObject* parent) : QAbstractTableModel(parent) {
    for (std::size_t i = 0; i < AminoAcidCount; ++i)
        FTexts[i][acAminoAcid] = QString::fromUtf8(AminoAcidTitle(TAminoAcid(i)));
}

void TAminoAcidTableModel::Show(const std::optional<TAminoAcidsNASEM>& amino,
                                char decimalSeparator) {
    FAminoAcids = amino;
    for (std::size_t i = 0; i < AminoAcidCount; ++i) {
        TRowTexts texts;
        texts[acAminoAcid] = FTexts[i][acAminoAcid];
        if (amino) {
            const std::array<std::string, AminoAcidColumnCount> cells =
                AminoAcidRowTexts(*amino, TAminoAcid(i), decimalSeparator);
            for (std::size_t column = acMaintenance; column < AminoAcidColumnCount; ++column)
                texts[column] = SignedText(cells[column]);
        }
        for (std::size_t column = 0; column < AminoAcidColumnCount; ++column) {
            if (texts[column] == FTexts[i][column])
                continue;
            FTexts[i][column] = texts[column];
            const QModelIndex cell = index(static_cast<int>(i), static_cast<int>(column));
            emit dataChanged(cell, cell);
        }
    }
}

int TAminoAcidTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(AminoAcidCount);
}

int TAminoAcidTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(AminoAcidColumnCount);
}

QVariant TAminoAcidTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return FTexts[row][column];
    case Qt::TextAlignmentRole:
        return column == acAminoAcid ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (FAminoAcids && IsPart(column) &&
            FAminoAcids->AminoAcids[row].Parts[column - acMaintenance] < 0)
            return NegativePartTip();
        return {};
    default:
        return {};
    }
}

QVariant TAminoAcidTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const auto column = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(ShownTitles[column]);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(AminoAcidColumnTitles[column]) + QStringLiteral(": ") +
               QString::fromUtf8(ColumnTips[column]);
    return {};
}
