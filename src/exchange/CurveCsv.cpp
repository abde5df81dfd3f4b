#include "exchange/CurveCsv.h"

#include "exchange/sheets/Csv.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/number_text.h"

#include <optional>

std::string CurveCsv(const TIntakeCurve& curve, char decimalSeparator) {
    const char separator = DefaultHerdSeparator(decimalSeparator);
    std::string out;
    AppendCsvCell(out, curve.Axis->Title, separator);
    for (const std::string_view title : {EstimateTitle, NASEMTitle}) {
        out += separator;
        AppendCsvCell(out, title, separator);
    }
    out += '\n';
    for (const TCurvePoint& point : curve.Points) {
        out += FormatFixed(point.Axis, 0, decimalSeparator);
        for (const std::optional<double> intake :
             {point.Estimate ? std::optional<double>(*point.Estimate) : std::nullopt,
              point.NASEM}) {
            out += separator;
            if (intake)
                out += FormatFixed(*intake, 2, decimalSeparator);
        }
        out += '\n';
    }
    return out;
}
