/*
 * Builds the text report of a dairy model as a list of lines. A fixed header comes first, then the
 * animal's inputs, chosen by its state (Tipo), then one line per restriction, in RestrictionOrder,
 * with its minimum and maximum. TReportWriter gathers the lines and formats reals with the
 * caller's decimal separator. Take moves the lines out, so it comes last.
 */
#include "model/ReportText.h"

#include "model/UVesk.h"
#include "platform/number_text.h"
#include "platform/utf8_text.h"

#include <string_view>

namespace {

constexpr std::string_view Rule = "------------------------------------------------";

// Pads on the left only; text already as wide or wider is returned uncut.
std::string RightAligned(std::string text, size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

// Takes the selector's index: 0, 1 and 2 are the first, the second, and third or later.
std::string LactationName(int32_t lactacion) {
    switch (lactacion) {
    case 0:
        return "Primera lactación";
    case 1:
        return "Segunda lactación";
    case 2:
        return "De 3 a más";
    default:
        // Only a model whose lactation selector was left empty gets here.
        return "Sin indicar";
    }
}

class TReportWriter {
public:
    explicit TReportWriter(char decimalSeparator) : FSeparator(decimalSeparator) {}

    void Line(std::string text) { FLines.push_back(std::move(text)); }

    std::string Real(float value, int decimals) const {
        return FormatFixed(value, decimals, FSeparator);
    }

    // A restriction's label, then its minimum ending in column 38 and, when it has one, its
    // maximum ending in column 48; a wider amount pushes the rest of the line to the right.
    void Amounts(const TRestrictionSlot& slot, const TRestriccion& record) {
        std::string line(slot.ReportLabel);
        // Utf8Length counts characters rather than bytes, so accented labels still align; a
        // 20-character label pads its minimum to 18.
        const size_t minimumWidth = 38 - Utf8Length(slot.ReportLabel);
        line += RightAligned(FormatTenThousandths(record.Min.Count, FSeparator), minimumWidth);
        if (slot.HasMax) {
            // Two spaces plus a width of 8 end the maximum ten columns after the minimum.
            line += "  " + RightAligned(FormatTenThousandths(record.Max.Count, FSeparator), 8);
        }
        Line(std::move(line));
    }

    // Moving the lines out leaves the writer without them.
    std::vector<std::string> Take() { return std::move(FLines); }

private:
    char FSeparator;
    std::vector<std::string> FLines;
};

} // namespace

// Any other Tipo, not only tpVaquilla, gets the heifer's name.
std::string_view StateName(uint8_t tipo) {
    switch (tipo) {
    case tpProduccion:
        return "Vaca en producción";
    case tpSeca:
        return "Vaca en seca";
    default:
        return "Vaquilla/Vaquillona";
    }
}

std::vector<std::string> ReportLines(const TVeskDairy& model, char decimalSeparator) {
    TReportWriter report(decimalSeparator);
    report.Line("Rumiva v2.0 - Complemento VESK -");
    report.Line("Estimación de consumo y requerimientos para ganado lechero");
    report.Line("====================================");
    report.Line("");
    report.Line("Resultado de la estimación de los requerimientos");
    report.Line("nutricionales de una vaca.");
    report.Line("Basado en estimaciones de la Universidad de Vesk");
    report.Line("Datos:");
    report.Line("======");
    report.Line("Peso de la vaca:            " + report.Real(model.Peso, 1) + " Kg.");
    report.Line("Consumo diario de alimento: " + report.Real(model.Consumo, 1) +
                " Kg. Materia seca");
    report.Line("Etapa productiva:           " + std::string(StateName(model.Tipo)));
    // Heifers have no lactation, so the line is left out for them.
    if (model.Tipo != tpVaquilla) {
        report.Line("Número de lactación:        " + LactationName(model.Lactacion));
    }
    if (model.Tipo == tpProduccion) {
        report.Line("Producción diaria de leche: " + report.Real(model.Leche, 2) + " Kg.");
        report.Line("Porcentaje de grasa:        " + report.Real(model.Grasa, 2) + " %");
        report.Line("Porcentaje de proteina:     " + report.Real(model.Proteina, 2) + " %");
        // A DIM of 5 shows as " 5" to keep the day column aligned.
        report.Line("Días de lactación:          " + RightAligned(std::to_string(model.DIM), 2) +
                    " día(s)");
        report.Line("Temperatura ambiente:       " + report.Real(model.Temperatura, 2) + " °C");
    }
    // Dry cows and heifers show GDP, and only heifers also show ADG.
    if (model.Tipo != tpProduccion) {
        report.Line("Ganancia diaria de peso:    " + report.Real(model.GDP, 2) + " g.");
    }
    if (model.Tipo == tpVaquilla) {
        report.Line("ADG:                        " + report.Real(model.ADG, 2) + " g.");
    }
    report.Line("");
    report.Line("");
    report.Line("Lista de restricciones de nutrientes para Tolvan para Vacas:");
    report.Line(std::string(Rule));
    report.Line("Nutriente          Unidad      Mínimo     Máximo");
    report.Line(std::string(Rule));
    // Each slot's member pointer picks that restriction's record from the model.
    for (const TRestrictionSlot& slot : RestrictionOrder)
        report.Amounts(slot, model.*slot.Record);
    return report.Take();
}
