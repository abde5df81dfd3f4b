/*
 * Writes an intake curve as CSV. The columns are first chosen from the curve's axis, then one
 * header line and one line per point are written from that same column list, so titles and cells
 * always line up. Each column carries a function that pulls its optional value from a point, and
 * the number of decimals it is written with.
 */
#include "exchange/CurveCsv.h"

#include "exchange/sheets/Csv.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "platform/number_text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

// A column after the axis: its title, the value of a point and its decimals.
struct TCurveColumn {
    std::string_view Title;
    // A plain function pointer, which the captureless lambdas in ColumnsOf convert to. An empty
    // optional is written as an empty cell.
    std::optional<double> (*Value)(const TCurvePoint&);
    int Decimals;
};

std::vector<TCurveColumn> ColumnsOf(const TCurveAxis& axis) {
    std::vector<TCurveColumn> columns;
    if (axis.Milk)
        columns.push_back({MilkTitle, [](const TCurvePoint& p) { return p.Milk; }, 2});
    columns.push_back({EstimateTitle,
                       [](const TCurvePoint& p) {
                           // Estimate is tested and dereferenced rather than returned directly, so
                           // its stored type need not be std::optional<double>.
                           return p.Estimate ? std::optional<double>(*p.Estimate) : std::nullopt;
                       },
                       2});
    columns.push_back({NASEMTitle, [](const TCurvePoint& p) { return p.NASEM; }, 2});
    if (axis.Densities) {
        columns.push_back({EnergyDensityTitle, [](const TCurvePoint& p) { return p.Energy; }, 3});
        columns.push_back({ProteinDensityTitle, [](const TCurvePoint& p) { return p.Protein; }, 2});
    }
    return columns;
}

} // namespace

std::string CurveCsv(const TIntakeCurve& curve, char decimalSeparator) {
    const char separator = DefaultHerdSeparator(decimalSeparator);
    const std::vector<TCurveColumn> columns = ColumnsOf(curve.Axis);
    std::string out;
    AppendCsvCell(out, curve.Axis.Title, separator);
    for (const TCurveColumn& column : columns) {
        out += separator;
        AppendCsvCell(out, column.Title, separator);
    }
    out += '\n';
    for (const TCurvePoint& point : curve.Points) {
        // The axis value is always written, with no decimals and without CSV quoting; the other
        // cells use their column's decimals.
        out += FormatFixed(point.Axis, 0, decimalSeparator);
        for (const TCurveColumn& column : columns) {
            out += separator;
            if (const std::optional<double> value = column.Value(point))
                out += FormatFixed(*value, column.Decimals, decimalSeparator);
        }
        out += '\n';
    }
    return out;
}
