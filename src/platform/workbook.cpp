/*
 * Writes one sheet of rows as an xlsx workbook through xlsxwriter, into a temporary file beside
 * the target that replaces the target only on Commit. TWorkbookWriter hands each call to TState:
 * its constructor runs Start, which checks the names, makes the temporary file and workbook,
 * builds one format per number format and writes the title row; AddRow then writes rows in order
 * while tracking each column's longest shown text; Commit sets the column widths, closes the
 * workbook and renames. Every failure raises EWorkbookError naming the path, and a state destroyed
 * before a successful Commit frees the workbook and removes the temporary file.
 */
#include "platform/workbook.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/c_locale.h"
#include "platform/column_width.h"
#include "platform/files.h"
#include "platform/utf8_text.h"
#include "platform/xlsx_library.h"

namespace {

// The solid fill of the title cells.
constexpr lxw_color_t Silver = 0xC0C0C0;
// The longest cell text accepted, counted in characters by Utf8Length, not in bytes.
constexpr std::size_t MaxTextLength = 32767;
// The cap on every width that Commit sets.
constexpr double MaxColumnWidth = 255;

// Every failure ends here, so each message starts with the target path.
[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw EWorkbookError("Cannot save the workbook as " + path + ": " + reason);
}

} // namespace

struct TWorkbookWriter::TState {
    TState(const std::string& path, const TWorkbookSheet& sheet) : FPath(path), FSheet(sheet) {}
    ~TState() { Discard(); }
    // Starts the file; apart from the constructor, so that a failure still cleans up.
    void Start();
    void AddRow(const std::vector<TWorkbookCell>& cells);
    void Commit();

private:
    // Valid only once Start has set FLibrary.
    const TXlsxLibrary& Library() const { return *FLibrary; }
    // A failure of the row being written, counted from 1 as the sheet shows it.
    [[noreturn]] void FailRow(const std::string& reason) const {
        Fail(FPath, "row " + std::to_string(FNextRow + 1) + ": " + reason);
    }
    void CheckOpen() const;
    void CheckNotation(const TCNumericLocale& notation) const;
    // Frees the workbook unwritten and removes the temporary file.
    void Discard();
    lxw_format* NewFormat();
    void WriteTitles();
    lxw_error WriteCell(lxw_col_t column, const TWorkbookCell& cell);

    std::string FPath;
    TWorkbookSheet FSheet;
    // Set first in Start; Discard needs it whenever FBook is set.
    const TXlsxLibrary* FLibrary = nullptr;
    // Empty once renamed over the target.
    std::string FTemporary;
    // The library's scratch files go beside the target rather than into a /tmp that may be
    // held in memory; they are removed as soon as they are made.
    std::string FScratchFolder;
    // Null once closed.
    lxw_workbook* FBook = nullptr;
    lxw_worksheet* FWorksheet = nullptr;
    // One per column, null when the column has no number format and the sheet no font size;
    // columns with an equal number format share one.
    std::vector<lxw_format*> FFormats;
    // Per column, the decimals FixedDecimals finds in its number format, for ShownLength.
    std::vector<std::optional<int>> FDecimals;
    // The number of characters of each column's longest data text.
    std::vector<std::size_t> FLongest;
    // The 0-based row the next write goes to: 1 after the titles, or 0 when the sheet has no
    // columns and so no title row.
    lxw_row_t FNextRow = 0;
};

void TWorkbookWriter::TState::Start() {
    try {
        // A load failure keeps its own text, wrapped with the target path.
        FLibrary = &XlsxLibrary();
    } catch (const EWorkbookError& error) {
        Fail(FPath, error.what());
    }
    // Names are checked before any file is made, so a refused one leaves nothing behind.
    if (!Utf8Valid(FSheet.Name))
        Fail(FPath, "the sheet name is not UTF-8 text");
    for (std::size_t column = 0; column < FSheet.Columns.size(); ++column)
        if (!Utf8Valid(FSheet.Columns[column].Title))
            Fail(FPath, "the title of column " + std::to_string(column + 1) + " is not UTF-8 text");
    // A missing "C" numeric locale fails here, before any file is made, rather than at the first
    // row.
    const TCNumericLocale notation;
    CheckNotation(notation);
    // A path such as "out/" has an empty file name.
    if (FilePath(FPath).filename().empty())
        Fail(FPath, "the path names no file");
    try {
        FTemporary = NewTemporaryBeside(FPath);
    } catch (const std::system_error& error) {
        Fail(FPath, "cannot create a file in " + std::string(error.what()));
    }
    FScratchFolder = PathText(FilePath(FTemporary).parent_path());
    lxw_workbook_options options{};
    // In constant memory mode the library writes each row out as it goes, so rows go strictly in
    // order.
    options.constant_memory = LXW_TRUE;
    // tmpdir points into FScratchFolder, which lives as long as the workbook.
    options.tmpdir = FScratchFolder.data();
    FBook = Library().workbook_new_opt(FTemporary.c_str(), &options);
    if (!FBook)
        Fail(FPath, "out of memory");
    if (const lxw_error error = Library().workbook_validate_sheet_name(FBook, FSheet.Name.c_str()))
        Fail(FPath, "the sheet name \"" + FSheet.Name + "\": " + Library().lxw_strerror(error));
    FWorksheet = Library().workbook_add_worksheet(FBook, FSheet.Name.c_str());
    if (!FWorksheet)
        Fail(FPath, "the sheet \"" + FSheet.Name + "\" cannot be added");
    // One format per number format: the library looks an equal second one up at every cell.
    std::map<std::string, lxw_format*> formats;
    for (const TWorkbookColumn& column : FSheet.Columns) {
        // Columns with "0.00", "0.00" and "" take one shared format for the first two and, without
        // a font size, null for the third.
        lxw_format*& format = formats[column.NumberFormat];
        // A format is made only for a number format or a font size; otherwise null leaves the
        // library's default.
        if (!format && (!column.NumberFormat.empty() || FSheet.FontPoints > 0))
            format = NewFormat();
        if (!column.NumberFormat.empty())
            Library().format_set_num_format(format, column.NumberFormat.c_str());
        FFormats.push_back(format);
        FDecimals.push_back(FixedDecimals(column.NumberFormat));
    }
    FLongest.assign(FSheet.Columns.size(), 0);
    WriteTitles();
}

void TWorkbookWriter::TState::Discard() {
    if (FBook)
        Library().lxw_workbook_free(std::exchange(FBook, nullptr));
    // A successful Commit empties FTemporary first, so the renamed target is never removed here.
    if (!FTemporary.empty())
        RemoveFile(std::exchange(FTemporary, {}));
}

void TWorkbookWriter::TState::CheckOpen() const {
    if (!FBook)
        Fail(FPath, "the workbook is already closed");
}

void TWorkbookWriter::TState::CheckNotation(const TCNumericLocale& notation) const {
    if (!notation.Active())
        Fail(FPath, "the \"C\" locale is not available");
}

// Every format made here carries the sheet's font size when one is set, so titles and data match.
lxw_format* TWorkbookWriter::TState::NewFormat() {
    lxw_format* format = Library().workbook_add_format(FBook);
    if (!format)
        Fail(FPath, "out of memory");
    if (FSheet.FontPoints > 0)
        Library().format_set_font_size(format, FSheet.FontPoints);
    return format;
}

void TWorkbookWriter::TState::WriteTitles() {
    if (FSheet.Columns.empty())
        return;
    lxw_format* title = NewFormat();
    Library().format_set_bold(title);
    Library().format_set_pattern(title, LXW_PATTERN_SOLID);
    Library().format_set_bg_color(title, Silver);
    for (lxw_col_t column = 0; column < FSheet.Columns.size(); ++column)
        if (const lxw_error error = Library().worksheet_write_string(
                FWorksheet, 0, column, FSheet.Columns[column].Title.c_str(), title))
            FailRow(Library().lxw_strerror(error));
    ++FNextRow;
}

// The cell's alternative picks the call: integers and reals as numbers, text as a string, anything
// else as a formatted blank.
lxw_error TWorkbookWriter::TState::WriteCell(lxw_col_t column, const TWorkbookCell& cell) {
    lxw_format* format = FFormats[column];
    if (const auto* integer = std::get_if<std::int64_t>(&cell))
        return Library().worksheet_write_number(FWorksheet, FNextRow, column, double(*integer),
                                                format);
    if (const auto* real = std::get_if<double>(&cell))
        return Library().worksheet_write_number(FWorksheet, FNextRow, column, *real, format);
    if (const auto* text = std::get_if<std::string>(&cell))
        return Library().worksheet_write_string(FWorksheet, FNextRow, column, text->c_str(),
                                                format);
    // A formatted blank keeps the column's look for what the user types there later.
    return Library().worksheet_write_blank(FWorksheet, FNextRow, column, format);
}

void TWorkbookWriter::TState::AddRow(const std::vector<TWorkbookCell>& cells) {
    CheckOpen();
    // More cells than columns is refused; a shorter row has its remaining columns written as
    // default cells.
    if (cells.size() > FSheet.Columns.size())
        FailRow(std::to_string(cells.size()) + " cells for " +
                std::to_string(FSheet.Columns.size()) + " columns");
    // The row is checked whole first, so that a refused row writes nothing.
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const TWorkbookCell& cell = cells[column];
        if (const auto* real = std::get_if<double>(&cell); real && !std::isfinite(*real))
            FailRow("column " + std::to_string(column + 1) + ": a number must be finite");
        const auto* text = std::get_if<std::string>(&cell);
        if (text && !Utf8Valid(*text))
            FailRow("column " + std::to_string(column + 1) + ": the text is not UTF-8");
        // 32767 three-byte characters pass; 32768 ASCII ones do not.
        if (text && Utf8Length(*text) > MaxTextLength)
            FailRow("column " + std::to_string(column + 1) +
                    ": a text may have at most 32767 characters");
    }
    // The cells are written while the "C" numeric locale is in force.
    const TCNumericLocale notation;
    CheckNotation(notation);
    // Static, so the reference taken for missing cells stays valid through the loop.
    static const TWorkbookCell empty;
    for (lxw_col_t column = 0; column < FSheet.Columns.size(); ++column) {
        const TWorkbookCell& cell = column < cells.size() ? cells[column] : empty;
        if (const lxw_error error = WriteCell(column, cell))
            FailRow(Library().lxw_strerror(error));
        // Commit sizes the columns from these maxima.
        FLongest[column] = std::max(FLongest[column], ShownLength(cell, FDecimals[column]));
    }
    ++FNextRow;
}

void TWorkbookWriter::TState::Commit() {
    CheckOpen();
    const TCNumericLocale notation;
    CheckNotation(notation);
    for (lxw_col_t column = 0; column < FSheet.Columns.size(); ++column) {
        const std::size_t title = Utf8Length(FSheet.Columns[column].Title);
        // A column that shows nothing keeps the standard width.
        if (title == 0 && FLongest[column] == 0)
            continue;
        const int points = FSheet.FontPoints;
        // The larger of what the bold title and the longest data need, capped at 255: a
        // 10-character title over 3-character numbers gets the title's width.
        const double width =
            std::min(MaxColumnWidth, std::max(ColumnWidth(title, points, true),
                                              ColumnWidth(FLongest[column], points, false)));
        if (const lxw_error error =
                Library().worksheet_set_column(FWorksheet, column, column, width, nullptr))
            Fail(FPath,
                 "column " + std::to_string(column + 1) + ": " + Library().lxw_strerror(error));
    }
    std::string fault;
    // workbook_close frees the workbook even when it fails, so FBook is cleared first and Discard
    // will not free it again.
    if (const lxw_error closed = Library().workbook_close(std::exchange(FBook, nullptr))) {
        fault = Library().lxw_strerror(closed);
    } else {
        // Only a fully closed file is renamed over the target; before that the target is
        // untouched.
        if (const std::error_code error = RenameOver(FTemporary, FPath))
            fault = error.message();
    }
    if (!fault.empty()) {
        // The temporary file is removed and the target is not replaced.
        Discard();
        Fail(FPath, fault);
    }
    // Keeps the destructor's Discard from removing the file that now is the target.
    FTemporary.clear();
}

TWorkbookWriter::TWorkbookWriter(const std::string& path, const TWorkbookSheet& sheet)
    : FState(std::make_unique<TState>(path, sheet)) {
    // Start runs once FState owns the state, so a throw from it destroys the state and Discard
    // removes whatever was made.
    FState->Start();
}

// Defined here, where TState is complete, so the unique_ptr can delete it; without a successful
// Commit that runs Discard.
TWorkbookWriter::~TWorkbookWriter() = default;

void TWorkbookWriter::AddRow(const std::vector<TWorkbookCell>& cells) {
    FState->AddRow(cells);
}

void TWorkbookWriter::Commit() {
    FState->Commit();
}
