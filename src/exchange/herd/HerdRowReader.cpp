/*
 * Turns each CSV record of a herd table into a THerdRow. THerdReader parses the cells into a
 * scratch model, the row copies the values, and with keepCells the row also records the text
 * needed to write each cell back unchanged. Next runs Take and Read in one go with the reader's
 * own record and scratch; the herd engine can instead call Take on one thread and Read on several.
 * Read also counts the cells that held no number and those that would read with the other
 * separator, which OtherDecimalSeparator compares.
 */
#include "exchange/herd/HerdRowReader.h"

#include "exchange/herd/HerdValueTexts.h"
#include "exchange/sheets/Csv.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

using TKind = THerdRowTexts::TKind;

// The cell as the file spells it where its quotes are broken (text after the closing quote, or
// no closing quote), so that the text written back fails to read as the file's did; nothing for
// a whole cell.
std::optional<std::string> BrokenQuotesSpelled(const TCsvRecord& record, std::size_t cell) {
    const bool stray = cell == record.StrayText;
    if (!stray && !(record.Unterminated && cell + 1 == record.Count))
        return std::nullopt;
    const std::string_view text = record.Cells[cell];
    // Example: a cell read as ab with StrayStart 1 (the file held "a"b) gives "a"b again: an
    // opening quote, the quoted part with each quote doubled, the closing quote, then the stray
    // text. An unterminated ab gives "ab with no closing quote.
    const std::size_t quoted = stray ? record.StrayStart : text.size();
    std::string spelled = "\"";
    for (const char c : text.substr(0, quoted)) {
        if (c == '"')
            spelled += '"';
        spelled += c;
    }
    if (stray)
        spelled += '"';
    spelled += text.substr(quoted);
    return spelled;
}

} // namespace

THerdRowReader::THerdRowReader(THerdReader& reader, char decimalSeparator, bool keepCells)
    : FReader(reader), FDecimalSeparator(decimalSeparator), FKeepCells(keepCells) {
    // Each ignored column gets the next number among the ignored columns; input and name columns
    // get 0, which Read never uses for them. For example, the columns Nombre, x, an input, y give
    // 0, 0, 0, 1.
    std::uint32_t others = 0;
    for (std::size_t column = 0; FReader.ColumnContent(column) != THerdReader::BeyondHeader;
         ++column)
        FOtherPlace.push_back(FReader.ColumnContent(column) == THerdReader::IgnoredColumn ? others++
                                                                                          : 0);
}

bool THerdRowReader::Next(THerdRow& row) {
    if (!Take(row, FRecord))
        return false;
    Read(FRecord, row, FScratch);
    return true;
}

std::optional<char> THerdRowReader::OtherDecimalSeparator() const {
    const std::size_t failed = FNotNumbers;
    // A table whose cells all held numbers gives nothing, and a single unreadable cell that the
    // other separator would not read either also gives nothing.
    if (failed == 0 || FOtherSeparatorNumbers != failed)
        return std::nullopt;
    return FDecimalSeparator == ',' ? '.' : ',';
}

bool THerdRowReader::Take(THerdRow&, TCsvRecord& record) {
    return FReader.NextRow(record);
}

void THerdRowReader::Read(const TCsvRecord& record, THerdRow& row, TVeskDairy& scratch) const {
    const std::vector<THerdCellFailure> failures = FReader.ReadRowCells(record, scratch);
    // The row is reset after ReadRowCells so that every field, Texts and Results included, starts
    // fresh; scratch now holds the load defaults overlaid with the cells that read.
    row = THerdRow();
    row.Line = record.Line;
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        row.Values[i] = static_cast<double>(InputValue(AnimalInputs[i], scratch));
    const auto failed = [&failures](std::size_t cell) {
        return std::any_of(failures.begin(), failures.end(),
                           [cell](const THerdCellFailure& f) { return f.Cell == cell; });
    };
    const std::size_t headerSize = FOtherPlace.size();
    for (std::size_t cell = 0; cell < record.Count; ++cell) {
        const std::string& text = record.Cells[cell];
        const int content = FReader.ColumnContent(cell);
        // The name is kept even without keepCells; with it off, no Input, Other or Beyond text is
        // made, though the failures below still are.
        if (content == THerdReader::NombreColumn)
            row.Name = text;
        else if (!FKeepCells)
            continue;
        else if (content >= 0) {
            const std::optional<std::string> spelled = BrokenQuotesSpelled(record, cell);
            // A cell with broken quotes keeps its spelling as written, so the text written back
            // fails again when read.
            KeepInputText(row, TInput(content), spelled ? *spelled : text, failed(cell));
        } else if (content == THerdReader::IgnoredColumn && !text.empty())
            row.Texts.Set(TKind::Other, FOtherPlace[cell], text);
        else if (content == THerdReader::BeyondHeader)
            row.Texts.Set(TKind::Beyond, static_cast<std::uint32_t>(cell - headerSize), text);
    }
    // Each failure is filed by its column: an input's under the input's number, the name's under
    // 0, and any other cell's (past the header, or broken quotes in an ignored column) under its
    // place in the row.
    for (const THerdCellFailure& failure : failures) {
        FNotNumbers += failure.NotANumber;
        FOtherSeparatorNumbers += failure.OtherSeparatorReads;
        const int content = FReader.ColumnContent(failure.Cell);
        if (content >= 0)
            row.Texts.Set(TKind::InputFailure, static_cast<std::uint32_t>(content),
                          failure.Message);
        else if (content == THerdReader::NombreColumn)
            row.Texts.Set(TKind::NameFailure, 0, failure.Message);
        else
            row.Texts.Set(TKind::RowFailure, static_cast<std::uint32_t>(failure.Cell),
                          failure.Message);
    }
}

// Most cells hold the shortest text of their value, or the text a model file writes: those need
// no text of their own.
void THerdRowReader::KeepInputText(THerdRow& row, TInput input, const std::string& text,
                                   bool failed) const {
    // Only a cell that is empty before trimming is flagged; a cell of spaces keeps its text,
    // because Blank text skips the value comparison below.
    if (text.empty() && !failed) {
        row.EmptyCells.set(input);
        return;
    }
    if (!failed && !Blank(text)) {
        const double value = row.Values[input];
        if (IsWhole(AnimalInputs[input])) {
            if (IsWholeValueText(text, value))
                return;
        } else {
            // Each thread that reads rows remembers the spellings of the values it has met.
            thread_local THerdValueTexts texts;
            // Shortest sets the flag so that InputCellText formats the value again; Model needs
            // nothing kept; Other falls through and keeps the text.
            switch (texts.SpellingOf(text, static_cast<float>(value), FDecimalSeparator)) {
            case THerdValueTexts::TSpelling::Shortest:
                row.ShortestTexts.set(input);
                return;
            case THerdValueTexts::TSpelling::Model:
                return;
            case THerdValueTexts::TSpelling::Other:
                break;
            }
        }
    }
    row.Texts.Set(TKind::Input, static_cast<std::uint32_t>(input), text);
}
