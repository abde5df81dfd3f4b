/*
 * Fills the amino acid table from TAminoAcidsNASEM. Show rebuilds every row's texts and hands them
 * to the TTextTableModel base through ShowRow, and CellData adds the tooltip for negative parts.
 * CellData reads the amino acids kept in FAminoAcids by the last Show, so no tooltip shows until
 * Show has run with values. The constructor runs Show with none, which leaves only the titles.
 */
#include "ui/mainwindow/TAminoAcidTableModel.h"

#include "ui/mainwindow/SignedText.h"

namespace {

// The titles broken into two lines, so that the table fits beside the page's inputs, and what each
// column holds.
constexpr std::array<TColumnHeader, AminoAcidColumnCount> Headers{{
    {"Aminoácido", AminoAcidColumnTitles[acAminoAcid],
     "Aminoácido esencial absorbido según NASEM 2021, en g/día"},
    {"Mante-\nnimiento", AminoAcidColumnTitles[acMaintenance],
     "Mantenimiento: piel, pérdidas fecales metabólicas y urinarias"},
    {"Lacta-\nción", AminoAcidColumnTitles[acLactation], "Producción de leche"},
    {"Gesta-\nción", AminoAcidColumnTitles[acGestation],
     "Útero grávido; negativa mientras el útero se retrae tras el parto"},
    {"Creci-\nmiento", AminoAcidColumnTitles[acGrowth],
     "Ganancia de peso, en la proporción del aminoácido en el cuerpo"},
    {"Total", AminoAcidColumnTitles[acTotal], "Suma de las partes"},
    {"% de\nla PM", AminoAcidColumnTitles[acShareOfProtein],
     "Total en % del total de la proteína metabolizable"},
}};

// These are the columns that index Parts by column - acMaintenance; for example, acMaintenance
// reads Parts[0].
bool IsPart(std::size_t column) {
    return column >= acMaintenance && column <= acGrowth;
}

} // namespace

TAminoAcidTableModel::TAminoAcidTableModel(QObject* parent)
    : TTextTableModel(parent, Headers, acAminoAcid + 1) {
    Show(std::nullopt, '.');
}

void TAminoAcidTableModel::Show(const std::optional<TAminoAcidsNASEM>& amino,
                                char decimalSeparator) {
    FAminoAcids = amino;
    for (std::size_t i = 0; i < AminoAcidCount; ++i) {
        TRowTexts texts;
        texts[acAminoAcid] = QString::fromUtf8(AminoAcidTitle(TAminoAcid(i)));
        if (amino) {
            const std::array<std::string, AminoAcidColumnCount> cells =
                AminoAcidRowTexts(*amino, TAminoAcid(i), decimalSeparator);
            // Starts past the title column, so the name from AminoAcidTitle stays in the first
            // cell and the first text of AminoAcidRowTexts is ignored.
            for (std::size_t column = acMaintenance; column < AminoAcidColumnCount; ++column)
                texts[column] = SignedText(cells[column]);
        }
        ShowRow(i, texts);
    }
}

QVariant TAminoAcidTableModel::CellData(std::size_t row, std::size_t column, int role) const {
    // Any other role, column or non-negative part gives an empty QVariant.
    if (role == Qt::ToolTipRole && FAminoAcids && IsPart(column) &&
        FAminoAcids->AminoAcids[row].Parts[column - acMaintenance] < 0)
        return NegativePartTip();
    return {};
}
