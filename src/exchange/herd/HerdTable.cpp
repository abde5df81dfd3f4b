/*
 * Reads a herd table's header and rows from a CSV source or a sheet. Each header title maps to an
 * input of AnimalInputs, to the name column or to an ignored column. Each row's cells are read
 * into a model, and every failing cell is reported with a Spanish message that names its row and
 * column. The constructor reads the header at once, so NextRow and ReadRowCells rely on FColumns
 * being complete. ReadRowCells is const and writes only to the model it is given. The file also
 * builds the note about the other decimal separator and a template table.
 */
#include "exchange/herd/HerdTable.h"

#include "exchange/ModelFile.h"
#include "exchange/sheets/Csv.h"
#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "platform/number_text.h"
#include "platform/utf8_text.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace {

constexpr std::string_view Nombre = "Nombre";
// A cell's text in a message is cut to this many characters. Spanish quotation marks, since
// quotes would be doubled in the table's CSV.
constexpr std::size_t QuotedLength = 40;

std::string Quoted(std::string_view text) {
    const std::string_view cut = Utf8Left(text, QuotedLength);
    std::string quoted = "«";
    quoted += cut;
    // cut.size() < text.size() tells whether anything was cut, and only then is the ellipsis added
    // before the closing mark.
    quoted += cut.size() < text.size() ? "…»" : "»";
    return quoted;
}

bool EmptyRecord(const TCsvRecord& record) {
    // A record with an unclosed quote is never taken as empty, so its error is reported. A line
    // whose cells all trim to nothing, such as ;;, is skipped.
    return !record.Unterminated &&
           std::all_of(record.Cells.begin(), record.Cells.begin() + std::ptrdiff_t(record.Count),
                       [](const std::string& cell) { return Trimmed(cell).empty(); });
}

} // namespace

THerdReader::THerdReader(std::unique_ptr<THerdSource> source, std::string name,
                         char decimalSeparator)
    : FSource(std::move(source)), FName(std::move(name)), FDecimalSeparator(decimalSeparator),
      FRowWord(FSource->Sheet() ? "Fila" : "Línea") {
    // A table without a usable header throws EHerdError from the constructor, so any reader that
    // exists has its columns.
    ReadHeader();
}

THerdReader::THerdReader(const std::string& path, char decimalSeparator)
    : THerdReader(OpenHerdSource(path, decimalSeparator), path, decimalSeparator) {}

THerdReader::THerdReader(std::istream& in, std::string name, char decimalSeparator)
    : THerdReader(StreamHerdSource(in, name), name, decimalSeparator) {}

bool THerdReader::NextRecord(TCsvRecord& record) {
    return FSource->Next(record);
}

void THerdReader::ReadHeader() {
    FSeparator = FSource->DetectSeparator(DefaultHerdSeparator(FDecimalSeparator));
    TCsvRecord header;
    if (!NextRecord(header))
        throw EHerdError(FName + ": no es una tabla de lote, no tiene ninguna " +
                         (FSource->Sheet() ? "fila." : "línea."));
    if (header.Unterminated)
        throw EHerdError(FName + ": faltan las comillas de cierre en la cabecera.");
    bool anyKey = false;
    for (std::size_t i = 0; i < header.Count; ++i) {
        // Titles are trimmed before matching and are stored trimmed in FTitles and FIgnored.
        const std::string title(Trimmed(header.Cells[i]));
        const auto key =
            std::find_if(AnimalInputs.begin(), AnimalInputs.end(),
                         [&](const TAnimalInput& k) { return Utf8SameText(k.Key, title); });
        int column = IgnoredColumn;
        if (key != AnimalInputs.end())
            column = static_cast<int>(key - AnimalInputs.begin());
        else if (Utf8SameText(title, Nombre))
            column = NombreColumn;
        // Ignored columns may repeat; only a second input column or a second name column throws.
        if (column != IgnoredColumn &&
            std::find(FColumns.begin(), FColumns.end(), column) != FColumns.end())
            throw EHerdError(FName + ": la columna " + title +
                             " aparece dos veces en la cabecera.");
        if (column == NombreColumn)
            FNombre = i;
        else if (column == IgnoredColumn)
            FIgnored.push_back(title);
        // column >= 0 marks an input column; a name column on its own does not make a herd table.
        anyKey = anyKey || column >= 0;
        FColumns.push_back(column);
        FTitles.push_back(title);
    }
    if (!anyKey) {
        std::string keys;
        for (const TAnimalInput& key : AnimalInputs)
            keys += (keys.empty() ? "" : ", ") + std::string(key.Key);
        throw EHerdError(FName +
                         ": no es una tabla de lote, su cabecera no tiene ninguna de las "
                         "columnas " +
                         keys + ".");
    }
}

bool THerdReader::NextRow(TCsvRecord& row) {
    do {
        // The loop skips empty records, so false comes only when the source ends.
        if (!NextRecord(row))
            return false;
    } while (EmptyRecord(row));
    return true;
}

int THerdReader::ColumnContent(std::size_t column) const {
    // Every column past the header reports BeyondHeader, which the row reader uses both to stop
    // and to number the extra cells.
    return column < FColumns.size() ? FColumns[column] : BeyondHeader;
}

std::vector<THerdCellFailure> THerdReader::ReadRowCells(const TCsvRecord& row,
                                                        TVeskDairy& model) const {
    // Every input is first reset to its load default, so an empty or failed cell takes the default
    // and not the previous row's value left in a reused model.
    for (const TAnimalInput& key : AnimalInputs)
        SetLoadDefault(key, model);
    std::vector<THerdCellFailure> failures;
    for (std::size_t i = 0; i < row.Count; ++i) {
        if (std::optional<THerdCellFailure> failure = ReadCell(row, i, model))
            failures.push_back(std::move(*failure));
        // Reading stops after the first cell past the header, so a row with several extra cells
        // gets a single está de más failure.
        if (i >= FColumns.size())
            break;
    }
    return failures;
}

std::optional<THerdCellFailure> THerdReader::ReadCell(const TCsvRecord& row, std::size_t column,
                                                      TVeskDairy& model) const {
    if (column >= FColumns.size())
        return CellError(row, column,
                         "está de más, la cabecera tiene " + std::to_string(FColumns.size()) +
                             " columnas");
    // Quote errors are checked before the column's content, so they are reported for ignored and
    // name columns too.
    if (column == row.StrayText)
        return CellError(row, column, "tiene texto tras las comillas de cierre");
    if (row.Unterminated && column + 1 == row.Count)
        return CellError(row, column, "no cierra sus comillas");
    const std::string_view text = Trimmed(row.Cells[column]);
    // Ignored and name columns, and cells that trim to empty, read nothing and keep the load
    // default.
    if (FColumns[column] < 0 || text.empty())
        return std::nullopt;
    const TAnimalInput& key = AnimalInputs[static_cast<std::size_t>(FColumns[column])];
    try {
        if (!ReadModelKey(key, text, model, FDecimalSeparator)) {
            THerdCellFailure failure =
                CellError(row, column, IsWhole(key) ? "no es un número entero" : "no es un número");
            failure.NotANumber = true;
            long double value = 0;
            // Only a non-whole input is parsed again with the other separator. For example, 3.5 in
            // a table read with a comma decimal counts toward the note; whole inputs never count.
            failure.OtherSeparatorReads =
                !IsWhole(key) && ParseReal(text, FDecimalSeparator == ',' ? '.' : ',', value);
            return failure;
        }
    } catch (const EOverflow&) {
        return CellError(row, column, "excede el rango de la precisión simple");
    }
    return std::nullopt;
}

THerdCellFailure THerdReader::CellError(const TCsvRecord& row, std::size_t column,
                                        std::string_view what) const {
    // A column past the header, or one with an empty title, is named by its number from 1; for
    // example, the seventh cell of a six-column header is columna 7.
    const bool titled = column < FTitles.size() && !FTitles[column].empty();
    return {column, std::string(FRowWord) + " " + std::to_string(row.Line) + ", columna " +
                        (titled ? FTitles[column] : std::to_string(column + 1)) + ": " +
                        Quoted(row.Cells[column]) + " " + std::string(what) + "."};
}

std::string HerdDecimalSeparatorNote(char separator) {
    return std::string("Los números de la tabla parecen usar ") +
           (separator == ',' ? "la coma decimal" : "el punto decimal") +
           ": pruebe con «--decimal-separator " + separator + "».";
}

std::string HerdTemplate(char decimalSeparator) {
    TVeskDairy animal;
    SetDefaultAnimal(animal);
    const char separator = DefaultHerdSeparator(decimalSeparator);
    std::string header = std::string(Nombre);
    std::string row = "Animal 1";
    for (const TAnimalInput& key : AnimalInputs) {
        header += separator;
        row += separator;
        header += key.Key;
        std::visit(
            [&](auto field) {
                // Each key's Field points to a member of TVeskDairy. Floats are written in their
                // shortest form with the decimal separator, and other types with to_string, where
                // the unary plus makes a char-sized integer print as a number.
                const auto value = animal.*field;
                if constexpr (std::is_same_v<decltype(value), const float>)
                    row += FormatShortest(value, decimalSeparator);
                else
                    row += std::to_string(+value);
            },
            key.Field);
    }
    return header + "\n" + row + "\n";
}
