#include "ui/mainwindow/TNASEMTableModel.h"

#include "ui/mainwindow/SignedText.h"

#include <QColor>

namespace {

// What each column holds, for its header's tooltip.
constexpr std::array<const char*, NASEMColumnCount> ColumnTips{
    "Requerimiento diario según NASEM 2021",
    "Unidad de las partes, el total, la cantidad en la ración y la de Vesk",
    "Mantenimiento: pérdidas endógenas, fecales, urinarias y de la piel",
    "Producción de leche",
    "Útero grávido; negativa mientras el útero se retrae tras el parto",
    "Ganancia de peso y de reservas; negativa cuando se pierden reservas",
    "Suma de las partes",
    "Coeficiente de absorción del mineral en la ración",
    "Total absorbido dividido por el coeficiente de absorción",
    "En la materia seca ofrecida: Mcal/kg MS la energía, % MS los demás",
    "Cantidad diaria de Vesk en la misma unidad; la proteína de Vesk es cruda, no metabolizable",
    "Cantidad de Vesk en % de la de NASEM en la ración: en rojo por debajo del 90 %, en azul por "
    "encima del 110 %"};

// The titles broken into two lines where a word is wider than the numbers under it, so that the
// table fits the page's width.
constexpr std::array<const char*, NASEMColumnCount> ShownTitles{
    "Requerimiento",  "Unidad",       "Mante-\nnimiento", "Lacta-\nción",  "Gesta-\nción",
    "Creci-\nmiento", "Total",        "Absor-\nción",     "En la\nración", "Concen-\ntración",
    "Vesk",           "Vesk /\nNASEM"};

bool IsPart(std::size_t column) {
    return column >= ncMaintenance && column <= ncGrowth;
}

// The part of a column of parts.
double PartOf(const TNASEMRow& row, std::size_t column) {
    return row.Requirement.Parts[column - ncMaintenance];
}

} // namespace

TNASEMTableModel::TNASEMTableModel(QObject* parent) : QAbstractTableModel(parent) {
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i) {
        FTexts[i][ncRequirement] = QString::fromUtf8(NASEMRowTitle(TNASEMNutrient(i)));
        FTexts[i][ncUnit] = QString::fromUtf8(NASEMRowUnit(TNASEMNutrient(i)));
    }
}

void TNASEMTableModel::Show(const std::optional<TNASEMTable>& table, char decimalSeparator) {
    FTable = table;
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i) {
        TRowTexts texts;
        if (table) {
            const std::array<std::string, NASEMColumnCount> cells =
                NASEMRowTexts((*table)[i], decimalSeparator);
            for (std::size_t column = 0; column < NASEMColumnCount; ++column)
                texts[column] = SignedText(cells[column]);
            if (!texts[ncRatio].isEmpty())
                texts[ncRatio] += QStringLiteral(" %");
        } else {
            texts[ncRequirement] = FTexts[i][ncRequirement];
            texts[ncUnit] = FTexts[i][ncUnit];
        }
        for (std::size_t column = 0; column < NASEMColumnCount; ++column) {
            if (texts[column] == FTexts[i][column])
                continue;
            FTexts[i][column] = texts[column];
            const QModelIndex cell = index(static_cast<int>(i), static_cast<int>(column));
            emit dataChanged(cell, cell);
        }
    }
}

int TNASEMTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(NASEMNutrientCount);
}

int TNASEMTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(NASEMColumnCount);
}

QVariant TNASEMTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return FTexts[row][column];
    case Qt::TextAlignmentRole:
        return column <= ncUnit ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        if (column != ncRatio || !FTable || !(*FTable)[row].Ratio)
            return {};
        const double ratio = *(*FTable)[row].Ratio;
        if (ratio < NASEMRatioLow)
            return QColor(0xc6, 0x28, 0x28);
        if (ratio > NASEMRatioHigh)
            return QColor(0x1e, 0x6f, 0xd0);
        return {};
    }
    case Qt::ToolTipRole:
        if (FTable && IsPart(column) && PartOf((*FTable)[row], column) < 0)
            return NegativePartTip();
        return {};
    default:
        return {};
    }
}

QVariant TNASEMTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const auto column = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(ShownTitles[column]);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(NASEMColumnTitles[column]) + QStringLiteral(": ") +
               QString::fromUtf8(ColumnTips[column]);
    return {};
}
