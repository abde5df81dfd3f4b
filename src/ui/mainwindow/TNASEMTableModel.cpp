/*
 * Feeds a TTextTableModel with one row per NASEM nutrient. Show stores the table and rebuilds
 * every row's texts: titles and units always, the numbers only when a table is given. CellData
 * then adds, from the stored table, a colour on the ratio column and a tip on negative parts.
 * Until Show gets a table, the rows carry titles and units only and CellData returns nothing.
 */
#include "ui/mainwindow/TNASEMTableModel.h"

#include "ui/mainwindow/SignedText.h"

#include <QColor>

namespace {

// The titles broken into two lines where a word is wider than the numbers under it, so that the
// table fits the page's width, and what each column holds.
constexpr std::array<TColumnHeader, NASEMColumnCount> Headers{{
    {"Requerimiento", NASEMColumnTitles[ncRequirement], "Requerimiento diario según NASEM 2021"},
    {"Unidad", NASEMColumnTitles[ncUnit],
     "Unidad de las partes, el total, la cantidad en la ración y la de Vesk"},
    {"Mante-\nnimiento", NASEMColumnTitles[ncMaintenance],
     "Mantenimiento: pérdidas endógenas, fecales, urinarias y de la piel"},
    {"Lacta-\nción", NASEMColumnTitles[ncLactation], "Producción de leche"},
    {"Gesta-\nción", NASEMColumnTitles[ncGestation],
     "Útero grávido; negativa mientras el útero se retrae tras el parto"},
    {"Creci-\nmiento", NASEMColumnTitles[ncGrowth],
     "Ganancia de peso y de reservas; negativa cuando se pierden reservas"},
    {"Total", NASEMColumnTitles[ncTotal], "Suma de las partes"},
    {"Absor-\nción", NASEMColumnTitles[ncAbsorption],
     "Coeficiente de absorción del mineral en la ración"},
    {"En la\nración", NASEMColumnTitles[ncInRation],
     "Total absorbido dividido por el coeficiente de absorción"},
    {"Concen-\ntración", NASEMColumnTitles[ncConcentration],
     "En la materia seca ofrecida: Mcal/kg MS la energía, % MS los demás"},
    {"Vesk", NASEMColumnTitles[ncVesk],
     "Cantidad diaria de Vesk en la misma unidad; la proteína de Vesk es cruda, no metabolizable"},
    {"Vesk /\nNASEM", NASEMColumnTitles[ncRatio],
     "Cantidad de Vesk en % de la de NASEM en la ración: en rojo por debajo del 90 %, en azul por "
     "encima del 110 %"},
}};

// The part columns are taken as consecutive from maintenance to growth, in the same order as
// Requirement.Parts.
bool IsPart(std::size_t column) {
    return column >= ncMaintenance && column <= ncGrowth;
}

// The part of a column of parts.
double PartOf(const TNASEMRow& row, std::size_t column) {
    // column must pass IsPart: ncMaintenance gives Parts[0], and each later part column the next
    // element.
    return row.Requirement.Parts[column - ncMaintenance];
}

} // namespace

// Starts with no table, so the titles and units show before any animal is calculated; the
// separator is then unused.
TNASEMTableModel::TNASEMTableModel(QObject* parent) : TTextTableModel(parent, Headers, ncUnit + 1) {
    Show(std::nullopt, '.');
}

void TNASEMTableModel::Show(const std::optional<TNASEMTable>& table, char decimalSeparator) {
    FTable = table;
    for (std::size_t i = 0; i < NASEMNutrientCount; ++i) {
        TRowTexts texts;
        texts[ncRequirement] = QString::fromUtf8(NASEMRowTitle(TNASEMNutrient(i)));
        texts[ncUnit] = QString::fromUtf8(NASEMRowUnit(TNASEMNutrient(i)));
        if (table) {
            const std::array<std::string, NASEMColumnCount> cells =
                NASEMRowTexts((*table)[i], decimalSeparator);
            // Every column's text is replaced, title and unit included, by the table's own texts
            // passed through SignedText.
            for (std::size_t column = 0; column < NASEMColumnCount; ++column)
                texts[column] = SignedText(cells[column]);
            // An empty ratio text stays empty instead of showing a lone percent sign.
            if (!texts[ncRatio].isEmpty())
                texts[ncRatio] += QStringLiteral(" %");
        }
        ShowRow(i, texts);
    }
}

QVariant TNASEMTableModel::CellData(std::size_t row, std::size_t column, int role) const {
    if (!FTable)
        return {};
    // Only a ratio outside the low and high bounds is coloured; one between them, or a row without
    // a ratio, falls through to an empty value.
    if (role == Qt::ForegroundRole && column == ncRatio && (*FTable)[row].Ratio) {
        const double ratio = *(*FTable)[row].Ratio;
        if (ratio < NASEMRatioLow)
            return QColor(0xc6, 0x28, 0x28);
        if (ratio > NASEMRatioHigh)
            return QColor(0x1e, 0x6f, 0xd0);
    }
    if (role == Qt::ToolTipRole && IsPart(column) && PartOf((*FTable)[row], column) < 0)
        return NegativePartTip();
    return {};
}
