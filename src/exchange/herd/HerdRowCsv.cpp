/*
 * Writes herd rows back as CSV text that the row reader reads as the same rows. The header holds
 * Nombre, the input keys and the other titles. Each line holds the name, each input's cell text,
 * the kept cells of the other columns placed by their number, and then the cells that were beyond
 * the header.
 */
#include "exchange/herd/HerdRowCsv.h"

#include "exchange/ModelFile.h"
#include "exchange/sheets/Csv.h"

#include <algorithm>
#include <vector>

namespace {

using TKind = THerdRowTexts::TKind;

} // namespace

void AppendHerdRowTitles(std::string& out, std::span<const std::string> otherTitles,
                         char separator) {
    out += "Nombre";
    for (const TAnimalInput& key : AnimalInputs) {
        out += separator;
        out += key.Key;
    }
    // A reader tells the separator by the first of them in the header: a title that holds any
    // of them is quoted.
    for (const std::string& title : otherTitles) {
        out += separator;
        const std::size_t any = title.find_first_of(";\t,");
        AppendCsvCell(out, title, any == std::string::npos ? separator : title[any]);
    }
    out += '\n';
}

void AppendHerdRowCsv(std::string& out, const THerdRow& row, std::size_t otherCount, char separator,
                      char decimalSeparator) {
    std::array<std::string, AnimalInputCount> inputs;
    // blank starts from the name and stays true only while every cell that follows is blank as
    // well.
    bool blank = Blank(row.Name);
    for (std::size_t i = 0; i < AnimalInputCount; ++i) {
        inputs[i] = InputCellText(row, TInput(i), decimalSeparator);
        blank = blank && Blank(inputs[i]);
    }
    // Cells are placed by their number, so an other column the row kept no text for stays an empty
    // cell.
    std::vector<std::string_view> others(otherCount);
    std::vector<std::string_view> beyond;
    row.Texts.ForEach([&](TKind kind, std::uint32_t number, std::string_view text) {
        // Other texts numbered at or past otherCount are dropped, since the header has no column
        // for them.
        if (kind == TKind::Other && number < otherCount) {
            others[number] = text;
            blank = blank && Blank(text);
        } else if (kind == TKind::Beyond) {
            // Beyond cells grow to the highest number seen, and any gap becomes an empty cell.
            beyond.resize(std::max<std::size_t>(beyond.size(), number + 1));
            beyond[number] = text;
            blank = blank && Blank(text);
        }
    });
    // Only the inputs are replaced; the name and the other cells are still written as they were.
    if (blank)
        for (std::size_t i = 0; i < AnimalInputCount; ++i)
            inputs[i] = ModelValueText(AnimalInputs[i], row.Values[i], decimalSeparator);
    AppendCsvCell(out, row.Name, separator);
    for (const std::string& input : inputs) {
        out += separator;
        AppendCsvCell(out, input, separator);
    }
    for (const std::vector<std::string_view>* cells : {&others, &beyond})
        for (std::string_view cell : *cells) {
            out += separator;
            AppendCsvCell(out, cell, separator);
        }
    out += '\n';
}
