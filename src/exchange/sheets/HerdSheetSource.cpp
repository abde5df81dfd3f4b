/*
 * Keeps the rows that a workbook parser hands over, each between BeginRow and EndRow, with a row's
 * cells packed in one string and a zero byte after each cell. Cell checks each non-empty cell
 * against a spreadsheet's limits and the order of columns, pads the gap before it with empty
 * cells, and leaves out what lies beyond the header's width and one more. EndRow stores a row
 * unless it has no cell and counts the bytes kept. Next asks the subclass to parse more until it
 * says the rows are the chosen sheet's, then hands out one row per call, once for each repeat.
 */
#include "exchange/sheets/HerdSheetSource.h"

#include "exchange/sheets/ZipArchive.h"
#include "platform/utf8_text.h"

#include <charconv>
#include <cmath>

namespace {

constexpr long MaxRows = 1048576;
constexpr std::size_t MaxColumns = 16384;
constexpr std::size_t MaxCharacters = 32767;
// Whole numbers below this are written as integers, exactly.
constexpr double WholeLimit = 1e15;
// The rows kept before the chosen sheet is known: far beyond a herd of a million animals.
constexpr std::size_t MaxKeptBytes = std::size_t(256) << 20;

// The column's letters as a spreadsheet names it: A to Z, AA to XFD.
std::string ColumnLetters(std::size_t column) {
    std::string letters;
    // Letters are counted from 1 rather than 0, so there is no zero letter: column 27 gives rest
    // 28 and the letter 'B', then rest 1 and the letter 'A', so "AB"; column 25 gives "Z" and
    // column 26 "AA".
    for (std::size_t rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), char('A' + (rest - 1) % 26));
    return letters;
}

} // namespace

THerdSheetSource::THerdSheetSource(std::string name, char decimalSeparator)
    : FName(std::move(name)), FDecimalSeparator(decimalSeparator) {}

std::string THerdSheetSource::CellTextReason(std::size_t column, long row, std::string_view text) {
    // A text of at most MaxCharacters bytes cannot hold more characters than that, so the UTF-8
    // count is only made for longer ones.
    if (text.size() <= MaxCharacters || Utf8Length(text) <= MaxCharacters)
        return {};
    return "la celda " + ColumnLetters(column) + std::to_string(row) + " tiene más de " +
           std::to_string(MaxCharacters) + " caracteres, más de lo que cabe en una hoja";
}

void THerdSheetSource::BeginRow(long number, long repeat) {
    FNumber = number;
    FRepeat = repeat;
    FCells.clear();
    FCount = 0;
}

void THerdSheetSource::Pad(std::size_t count) {
    FCells.append(count - FCount, '\0');
    FCount = count;
}

std::string THerdSheetSource::Cell(std::size_t column, std::string_view text, bool number,
                                   long repeat) {
    if (text.empty())
        return {};
    // Written as a subtraction so that a huge repeat cannot overflow column plus repeat.
    if (column >= MaxColumns || std::size_t(repeat) > MaxColumns - column)
        return "la hoja tiene más de " + std::to_string(MaxColumns) + " columnas";
    // The row's last repeat must stay within MaxRows: row 1048576 may appear with a repeat of 1,
    // but a repeat of 2 fails.
    if (FNumber > MaxRows || FRepeat > MaxRows - FNumber + 1)
        return "la hoja tiene más de " + std::to_string(MaxRows) + " filas";
    // FCount is one past the last cell written, so a lower column was already written or came out
    // of order.
    if (column < FCount)
        return "está dañado: la celda " + ColumnLetters(column) + std::to_string(FNumber) +
               " aparece dos veces o fuera de su orden";
    std::string reason = CellTextReason(column, FNumber, text);
    if (!reason.empty())
        return reason;
    // While no header is kept there is no width yet, so the header's own cells are capped only by
    // MaxColumns.
    const std::size_t kept = FWidth == 0 ? MaxColumns : FWidth;
    for (std::size_t at = column; at < column + std::size_t(repeat); ++at) {
        // A cell beyond the kept width is not stored, but the row is padded to the whole kept
        // width: with a header of 3 cells FWidth is 4, and a later cell at column 6 leaves the row
        // with 4 cells, one more than the header.
        if (at >= kept) {
            Pad(kept);
            break;
        }
        Pad(at);
        if (number)
            AppendNumber(text);
        else
            FCells += text;
        FCells += '\0';
        ++FCount;
    }
    return {};
}

void THerdSheetSource::AppendNumber(std::string_view text) {
    const std::size_t point = text.find('.');
    const bool exponent = text.find_first_of("Ee") != std::string_view::npos;
    if (point == std::string_view::npos && !exponent) {
        FCells += text;
        return;
    }
    // A fraction of zeros only, after an integer part with a digit, is left out ("2.0").
    if (!exponent && point > 0 && text[point - 1] >= '0' && text[point - 1] <= '9' &&
        text.find_first_not_of('0', point + 1) == std::string_view::npos) {
        FCells += text.substr(0, point);
        return;
    }
    // "2E+00" reads as 2 and is written "2"; "1.5E-1" is 0.15, not whole, and goes on below to
    // become "1,5E-1" with a comma separator. WholeLimit keeps the value exact and within long
    // long.
    if (exponent) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() &&
            std::abs(value) < WholeLimit && value == std::trunc(value)) {
            char digits[24];
            const auto written =
                std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
            FCells.append(digits, written.ptr);
            return;
        }
    }
    for (const char c : text)
        FCells += c == '.' ? FDecimalSeparator : c;
}

std::string THerdSheetSource::EndRow() {
    if (FCount == 0)
        return {};
    // The first row with any cell is the header: its width and one more become the width kept for
    // every later row, until Forget.
    if (FWidth == 0)
        FWidth = FCount + 1;
    // Each row's struct is counted too, so that many tiny rows also reach the limit; Next
    // subtracts the same amount when it drops a row.
    FKeptBytes += FCells.size() + sizeof(TKeptRow);
    if (FKeptBytes > MaxKeptBytes)
        return "la hoja tiene más de " + std::to_string(MaxKeptBytes >> 20) + " MB de texto";
    FRows.push_back({FNumber, FRepeat, std::move(FCells)});
    FCells.clear();
    FCount = 0;
    return {};
}

void THerdSheetSource::Forget() {
    FRows.clear();
    FKeptBytes = 0;
    FWidth = 0;
}

bool THerdSheetSource::Next(TCsvRecord& row) {
    // Kept rows wait until Ready, since they may belong to a sheet that another one replaces; once
    // FParsed is set no more parsing is tried.
    while (!Ready() || FRows.empty()) {
        if (FParsed)
            return false;
        try {
            FParsed = !ReadMore();
        } catch (const EWorkbookFileError& error) {
            throw EHerdError(FName + ": " + error.what() + ".");
        }
    }
    TKeptRow& kept = FRows.front();
    row.Line = kept.Number;
    row.Count = 0;
    row.Unterminated = false;
    // Every cell ends with a zero byte, so each find succeeds and the loop stops exactly at the
    // string's end.
    for (std::size_t start = 0; start < kept.Cells.size();) {
        const std::size_t end = kept.Cells.find('\0', start);
        // row.Cells only grows and its strings are reused from call to call; row.Count says how
        // many belong to this row.
        if (row.Count == row.Cells.size())
            row.Cells.emplace_back();
        row.Cells[row.Count++].assign(kept.Cells, start, end - start);
        start = end + 1;
    }
    row.StrayText = row.Count;
    // A repeated row is handed out again under the next number, e.g. row 5 with repeat 3 as rows
    // 5, 6 and 7, and is dropped after the last.
    if (--kept.Repeat > 0) {
        ++kept.Number;
    } else {
        FKeptBytes -= kept.Cells.size() + sizeof(TKeptRow);
        FRows.pop_front();
    }
    return true;
}
