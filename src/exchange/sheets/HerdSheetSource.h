#pragma once

#include "exchange/sheets/HerdSource.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// The rows of a workbook's sheet as a herd table: what the .xlsx and .ods readers share. Their
// parsers hand over each row's cells as they come; this class keeps the rows until they are
// asked for, with the limits of a spreadsheet, so that no file, however made, takes more memory
// or time than a sheet can hold: 1,048,576 rows, 16,384 columns, 32,767 characters a cell.
// Empty rows and the empty cells at a row's end are left out. The first row is the header; the
// cells of later rows beyond the header's width and one more are not kept, since they can only
// fail their row.
class THerdSheetSource : public THerdSource {
public:
    // A cell's text may grow this long in bytes while it is parsed; a longer one fails.
    static constexpr std::size_t CellBytes = 4 * 32767;

    char DetectSeparator(char fallback) override { return fallback; }
    bool Next(TCsvRecord& row) override;
    bool Sheet() const override { return true; }

protected:
    // name is how messages call the workbook.
    THerdSheetSource(std::string name, char decimalSeparator);

    // Parses more of the sheet; false once it has all been parsed. Rows are handed out while
    // Ready says so.
    virtual bool ReadMore() = 0;
    // The rows kept are the chosen sheet's: the reader may hand them out.
    virtual bool Ready() const = 0;

    // A row starting at sheet row number (counted from 1), repeated as many times. Its cells
    // follow, then EndRow. Cell and EndRow return a reason when the sheet is beyond a
    // spreadsheet's limits, otherwise an empty text.
    void BeginRow(long number, long repeat);
    // A cell at column (counted from 0), repeated as many times; a number is written with the
    // decimal separator. An empty text is an empty cell.
    std::string Cell(std::size_t column, std::string_view text, bool number, long repeat = 1);
    std::string EndRow();
    // Drops the rows kept, when another sheet turns out to be the chosen one.
    void Forget();

    // The reason a cell of text fails, or an empty text.
    static std::string CellTextReason(std::size_t column, long row, std::string_view text);

private:
    // Appends a number cell's value: a whole number as an integer, as writers of reals spell it
    // "2.0" or "2E+00" where the column takes integers; any other with the decimal separator.
    void AppendNumber(std::string_view text);
    // Pads the row being read with empty cells up to count cells.
    void Pad(std::size_t count);

    struct TKeptRow {
        long Number;
        long Repeat;
        // Each cell followed by a zero byte, which XML text cannot hold.
        std::string Cells;
    };

    std::string FName;
    char FDecimalSeparator;
    std::deque<TKeptRow> FRows;
    std::size_t FKeptBytes = 0;
    bool FParsed = false;
    // The row being read: its number, repeat, cells so far and how many.
    long FNumber = 0;
    long FRepeat = 0;
    std::string FCells;
    std::size_t FCount = 0;
    // Cells kept per row after the header: the header's width and one more.
    std::size_t FWidth = 0;
};
