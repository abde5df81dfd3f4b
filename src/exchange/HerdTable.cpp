/*
 * Reads a herd table from a file or a stream and writes a one-animal template of the same form.
 * The header names its columns by the animal input keys and "Nombre". THerdReader reads and checks
 * the header when it is constructed, mapping each column to an input index, NombreColumn or
 * IgnoredColumn. Next then skips blank records and reads each row into a fresh model that starts
 * from the defaults; the first bad cell becomes a message instead of an exception. Header faults
 * raise EHerdError.
 */
#include "exchange/HerdTable.h"

#include "exchange/ModelFile.h"
#include "model/AnimalInputs.h"
#include "model/FloatError.h"
#include "platform/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <variant>

namespace {

constexpr std::string_view Nombre = "Nombre";
// A cell's text in a message is cut to this many characters. Spanish quotation marks, since
// quotes would be doubled in the table's CSV.
constexpr std::size_t QuotedLength = 40;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot return npos here, because a non-blank character was found. For "  ab
    // " first is 2 and last is 3, which gives "ab".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Quoted(std::string_view text) {
    const std::string_view cut = Utf8Left(text, QuotedLength);
    std::string quoted = "«";
    quoted += cut;
    // Utf8Left counts characters, so the cut text is shorter in bytes only when some characters
    // were dropped, and only then is the ellipsis added.
    quoted += cut.size() < text.size() ? "…»" : "»";
    return quoted;
}

bool EmptyRecord(const TCsvRecord& record) {
    // A record with unclosed quotes never counts as blank, so its error still reaches the user.
    // Only the first Count cells are checked.
    return !record.Unterminated &&
           std::all_of(record.Cells.begin(), record.Cells.begin() + std::ptrdiff_t(record.Count),
                       [](const std::string& cell) { return Trimmed(cell).empty(); });
}

// The shortest text that reads back as the same single-precision value.
std::string ShortestReal(float value, char decimalSeparator) {
    char text[32];
    // to_chars without a format gives the shortest text that reads back as the same float, e.g.
    // 3.2f gives "3.2".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::replace(text, end, '.', decimalSeparator);
    return std::string(text, end);
}

} // namespace

char DefaultHerdSeparator(char decimalSeparator) {
    // With a decimal comma, "," cannot also separate the cells, so ";" does.
    return decimalSeparator == ',' ? ';' : ',';
}

THerdReader::THerdReader(std::unique_ptr<THerdSource> source, std::string name,
                         char decimalSeparator)
    : FSource(std::move(source)), FName(std::move(name)), FDecimalSeparator(decimalSeparator),
      FRowWord(FSource->Sheet() ? "Fila" : "Línea") {
    // The header is read in the constructor, so a bad header raises during construction and an
    // existing reader always has its columns mapped.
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
        const std::string title(Trimmed(header.Cells[i]));
        const auto key =
            std::find_if(AnimalInputs.begin(), AnimalInputs.end(),
                         [&](const TAnimalInput& k) { return Utf8SameText(k.Key, title); });
        // Titles are matched case-insensitively after trimming. A title that matches an input key
        // takes that key before "Nombre" is tried.
        int column = IgnoredColumn;
        if (key != AnimalInputs.end())
            column = static_cast<int>(key - AnimalInputs.begin());
        else if (Utf8SameText(title, Nombre))
            column = NombreColumn;
        // Unknown titles may repeat. A known key or Nombre that appears twice raises.
        if (column != IgnoredColumn &&
            std::find(FColumns.begin(), FColumns.end(), column) != FColumns.end())
            throw EHerdError(FName + ": la columna " + title +
                             " aparece dos veces en la cabecera.");
        if (column == NombreColumn)
            FNombre = i;
        else if (column == IgnoredColumn)
            FIgnored.push_back(title);
        // Only columns mapped to an input index, which are 0 or more, make the table count as a
        // herd table.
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

bool THerdReader::Next(THerdAnimal& animal) {
    if (!NextRow(FRow))
        return false;
    ReadRow(FRow, animal);
    return true;
}

bool THerdReader::NextRow(TCsvRecord& row) {
    do {
        if (!NextRecord(row))
            return false;
    } while (EmptyRecord(row));
    return true;
}

void THerdReader::ReadRow(const TCsvRecord& row, THerdAnimal& animal) const {
    animal.Line = row.Line;
    // A row too short to reach the name column gives an empty name.
    if (FNombre < row.Count)
        animal.Nombre = row.Cells[FNombre];
    else
        animal.Nombre.clear();
    // Every field is reset because one animal object may be passed for each row in turn. Otherwise
    // a previous row's state, warning or model would carry over.
    animal.Model = TVeskDairy();
    animal.Estado.clear();
    animal.OutsideBand = false;
    animal.Error = ReadCells(row, animal.Model);
}

std::string THerdReader::ReadCells(const TCsvRecord& row, TVeskDairy& model) const {
    // Defaults are set first, so an empty or ignored cell leaves its key at the default value.
    for (const TAnimalInput& key : AnimalInputs)
        SetLoadDefault(key, model);
    for (std::size_t i = 0; i < row.Count; ++i) {
        const std::string_view text = Trimmed(row.Cells[i]);
        // The checks run along the row and the first failure becomes the message. A surplus cell
        // fails even when it is empty.
        if (i >= FColumns.size())
            return CellError(row, i,
                             "está de más, la cabecera tiene " + std::to_string(FColumns.size()) +
                                 " columnas");
        if (i == row.StrayText)
            return CellError(row, i, "tiene texto tras las comillas de cierre");
        if (row.Unterminated && i + 1 == row.Count)
            return CellError(row, i, "no cierra sus comillas");
        if (FColumns[i] < 0 || text.empty())
            continue;
        const TAnimalInput& key = AnimalInputs[static_cast<std::size_t>(FColumns[i])];
        try {
            // A cell that does not parse ends the row with nothing stored for it, but the keys
            // read before it stay stored in the model.
            if (!ReadModelKey(key, text, model, FDecimalSeparator))
                return CellError(row, i,
                                 IsWhole(key) ? "no es un número entero" : "no es un número");
        } catch (const EOverflow&) {
            return CellError(row, i, "excede el rango de la precisión simple");
        }
    }
    return {};
}

std::string THerdReader::CellError(const TCsvRecord& row, std::size_t column,
                                   std::string_view what) const {
    // A header cell with no title, or a cell beyond the header, is named by its 1-based number:
    // index 2 gives "columna 3".
    const bool titled = column < FTitles.size() && !FTitles[column].empty();
    return std::string(FRowWord) + " " + std::to_string(row.Line) + ", columna " +
           (titled ? FTitles[column] : std::to_string(column + 1)) + ": " +
           Quoted(row.Cells[column]) + " " + std::string(what) + ".";
}

std::string HerdTemplate(char decimalSeparator) {
    // The template row shows SetDefaultAnimal's values under a header of "Nombre" followed by the
    // inputs in AnimalInputs order, so a reader maps it straight back.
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
                const auto value = animal.*field;
                // value is a const copy, so it is compared with const float. Whole fields go
                // through to_string, and the unary + promotes a character-sized field so it prints
                // as a number.
                if constexpr (std::is_same_v<decltype(value), const float>)
                    row += ShortestReal(value, decimalSeparator);
                else
                    row += std::to_string(+value);
            },
            key.Field);
    }
    return header + "\n" + row + "\n";
}
