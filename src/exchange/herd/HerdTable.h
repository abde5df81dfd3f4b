#pragma once

#include "exchange/sheets/Csv.h"
#include "exchange/sheets/HerdSource.h"
#include "model/UVesk.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A cell of a row that cannot be read: its place in the row, counted from 0, and why, as the
// row's Error says it.
struct THerdCellFailure {
    std::size_t Cell = 0;
    std::string Message;
    // The cell holds no number, rather than a cell too many, broken quotes or a real beyond
    // single precision; and it would read as one with the other decimal separator.
    bool NotANumber = false;
    bool OtherSeparatorReads = false;
};

// Reads a herd table as it streams in, from a CSV text or a workbook's sheet (see THerdSource):
// a header naming the columns (the input keys of a model file and "Nombre", in any order and
// letter case, blanks around them trimmed), then one animal per non-empty row, whose cells
// THerdRowReader reads. Other columns are ignored. A missing column or an empty cell takes the
// key's load default; a cell that does not parse fails its row, and so does a row with more cells
// than the header, an unterminated quote or a real beyond single precision.
class THerdReader {
public:
    // Reads the header. name is how messages call the table. Raises EHerdError when the table is
    // empty, unreadable, or its header holds none of the input keys or one of them twice.
    THerdReader(std::unique_ptr<THerdSource> source, std::string name, char decimalSeparator);
    // The herd table file at path, of any format OpenHerdSource reads; messages call it by path.
    THerdReader(const std::string& path, char decimalSeparator);
    // A CSV text as it streams in, as standard input gives it.
    THerdReader(std::istream& in, std::string name, char decimalSeparator);

    // The first of ";", tab and "," that a CSV's header holds outside quotes; for a workbook, the
    // one a spreadsheet writes with the decimal separator (DefaultHerdSeparator).
    char Separator() const { return FSeparator; }
    // Some of the table was no UTF-8 and was read as Windows-1252.
    bool Windows1252() const { return FSource->Windows1252(); }
    // The table is a workbook's sheet rather than CSV text.
    bool Sheet() const { return FSource->Sheet(); }
    // The header's other columns, as written, in their order.
    const std::vector<std::string>& IgnoredColumns() const { return FIgnored; }

    // The next non-empty row as it stands in the table; false at the end. Raises EHerdError when
    // the table cannot be read further.
    bool NextRow(TCsvRecord& row);

    // What a column holds: an index into AnimalInputs, or one of these.
    static constexpr int NombreColumn = -1;
    static constexpr int IgnoredColumn = -2;
    static constexpr int BeyondHeader = -3;
    // What the cell at column (counted from 0) holds; BeyondHeader past the header's last column.
    int ColumnContent(std::size_t column) const;

    // Reads the row's cells into model over the load defaults, going on after a failing cell, so
    // that every cell that can be read is; gives the failures in the order of the cells, the
    // first of them the one the row's error reports. The cells beyond the header fail once, at
    // the first of them. Rows can be read on several threads at once.
    std::vector<THerdCellFailure> ReadRowCells(const TCsvRecord& row, TVeskDairy& model) const;

    // How far the reading has come, and of how much (0 when not known), in the source's units.
    std::uint64_t Position() const { return FSource->Position(); }
    std::uint64_t Size() const { return FSource->Size(); }

private:
    bool NextRecord(TCsvRecord& record);
    void ReadHeader();
    // Why the cell at column fails to read into model; nothing when it reads.
    std::optional<THerdCellFailure> ReadCell(const TCsvRecord& row, std::size_t column,
                                             TVeskDairy& model) const;
    // The failure of the row's cell at column (counted from 0).
    THerdCellFailure CellError(const TCsvRecord& row, std::size_t column,
                               std::string_view what) const;

    std::unique_ptr<THerdSource> FSource;
    std::string FName;
    char FDecimalSeparator;
    // How messages name a row: "Línea" for a line of text, "Fila" for a row of a sheet.
    std::string_view FRowWord;
    char FSeparator = ',';
    std::vector<int> FColumns;
    std::size_t FNombre = std::string::npos;
    std::vector<std::string> FTitles;
    std::vector<std::string> FIgnored;
};

// What vesk-calc and the window say of a table read as Windows-1252.
inline constexpr std::string_view HerdWindows1252Note =
    "La tabla no está en UTF-8; se ha leído como Windows-1252.";

// What vesk-calc says of a table whose numbers that fail to read would all read with separator,
// the other decimal separator.
std::string HerdDecimalSeparatorNote(char separator);

// A herd table to start from: a header line with "Nombre" and the input keys, and one row
// holding "Animal 1" and the default animal of the window's start-up.
std::string HerdTemplate(char decimalSeparator);
