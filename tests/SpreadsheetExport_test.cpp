/*
 * Checks the export of the restrictions table to an xlsx workbook. The fixture builds a
 * five-column table of seven rows and points the temporary folder variable at a test folder.
 * Export writes the sheet and returns the file path, which ReadXlsx reads back cell by cell. The
 * first export makes a folder of its own whose name starts with vesk- and holds Book1.xlsx; later
 * exports on the same TSpreadsheetExport write that path again, even after a failed save.
 * FontPoints turns a pixels-per-inch value into the cells' point size.
 */
#include "exchange/SpreadsheetExport.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "environment.h"
#include "temp_folder.h"
#include "xlsx_readback.h"

namespace {

namespace fs = std::filesystem;

struct TRestrictionRow {
    int32_t Codigo;
    const char* Nombre;
    const char* Unidad;
    double Min;
    // Optional because some restrictions have no upper bound; those export as empty cells.
    std::optional<double> Max;
};

// Rows 3 and 7 have no maximum, so E4 and E8 come out empty in the sheet.
const TRestrictionRow Restrictions[] = {{1, "Proteína cruda", "%", 0.0025, 18.75},
                                        {2, "ENl", "Mcal/kg", 1.52, 1.8},
                                        {3, "FDN", "%", 28, std::nullopt},
                                        {4, "Calcio", "%", 0.62, 1},
                                        {5, "Fósforo", "%", 0.35, 0.5},
                                        {6, "Magnesio", "%", 0.2, 0.4},
                                        {7, "Potasio", "%", 1, std::nullopt}};

// A DisplayLabel is set only for a non-empty label, so the title otherwise stays the field name;
// Currency fields get the four-decimal format 0.0000 that columns D and E show.
TTableField Field(const char* name, TFieldKind kind, int size, int index, const char* label = "") {
    TTableField field{.FieldName = name, .Kind = kind, .Size = size, .Index = index};
    if (*label)
        field.DisplayLabel = label;
    if (kind == TFieldKind::Currency)
        field.DisplayFormat = "0.0000";
    return field;
}

// The restrictions table after a calculation as the window hands it over, the send flags left
// out; the workbook folders go into a temporary directory of the test.
class SpreadsheetExport : public testing::Test {
protected:
    SpreadsheetExport() {
        FTable.Fields = {Field("Codigo", TFieldKind::Integer, 0, 0),
                         Field("Nombre", TFieldKind::Text, 30, 1),
                         Field("Unidad", TFieldKind::Text, 10, 2),
                         Field("Min", TFieldKind::Currency, 0, 3, "Mínimo"),
                         Field("Max", TFieldKind::Currency, 0, 4, "Máximo")};
        // Each row follows the field order: code, name, unit, minimum, then the maximum or an
        // empty TFieldValue when there is none.
        for (const auto& r : Restrictions)
            FTable.Rows.push_back({r.Codigo, std::string(r.Nombre), std::string(r.Unidad), r.Min,
                                   r.Max ? TFieldValue(*r.Max) : TFieldValue()});
        // Export makes its folder under FTemp through this variable; the destructor removes it so
        // it does not reach other tests.
        SetVariable(TemporaryFolderVariable, FTemp.Path());
    }
    ~SpreadsheetExport() override { RemoveVariable(TemporaryFolderVariable); }

    // A row the user added in the grid: no code, no name, a minimum.
    void AddRow() {
        // The empty TFieldValue and empty strings leave A9 and B9 without a value, while B9 still
        // gets the text format @.
        FTable.Rows.push_back({TFieldValue(), std::string(), std::string(), 2.0, TFieldValue()});
    }

    TTempFolder FTemp{"spreadsheet_export"};
    TExportTable FTable;
    // 96 pixels per inch gives the 8-point font that every cell is checked for.
    TSpreadsheetExport FExport{96};
};

TEST_F(SpreadsheetExport, TheFirstExportWritesTheSheetInAFolderOfItsOwn) {
    const std::string exported = FExport.Export(FTable);
    const fs::path file = FilePath(exported);
    EXPECT_EQ(file.filename(), "Book1.xlsx");
    // The file sits in a subfolder of the temporary folder whose name starts with vesk-, and that
    // subfolder holds nothing else.
    EXPECT_EQ(file.parent_path().parent_path(), FilePath(FTemp.Path()));
    EXPECT_EQ(file.parent_path().filename().string().rfind("vesk-", 0), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);

    const TReadSheet read = ReadXlsx(exported);
    EXPECT_EQ(read.Name, "SolucionVesk");
    // Titles use the display labels for Min and Max and the field names elsewhere, all at 8
    // points.
    ExpectTitles(read, {"Codigo", "Nombre", "Unidad", "Mínimo", "Máximo"}, "8.0");
    // Each entry is cell, type, value and number format: text is quoted with format @, whole
    // numbers use General, amounts use 0.0000, and a missing maximum is an empty cell that keeps
    // its format.
    ExpectCells(read, {
                          {"A2", "n", "1", "General"},
                          {"B2", "s", "'Proteína cruda'", "@"},
                          {"C2", "s", "'%'", "@"},
                          {"D2", "n", "0.0025", "0.0000"},
                          {"E2", "n", "18.75", "0.0000"},
                          {"C3", "s", "'Mcal/kg'", "@"},
                          {"E4", "None", "None", "0.0000"},
                          {"A8", "n", "7", "General"},
                          {"D8", "n", "1", "0.0000"},
                          {"E8", "None", "None", "0.0000"},
                      });
    for (const auto& [name, cell] : read.Cells)
        EXPECT_EQ(cell.Size, "8.0") << name;
    // Seven data rows end at row 8, and five fields end at column E, one width each.
    EXPECT_FALSE(read.Cells.count("A9"));
    EXPECT_FALSE(read.Cells.count("F1"));
    EXPECT_EQ(read.ColumnWidths.size(), 5u);
}

TEST_F(SpreadsheetExport, AddedRowsFollowTheSevenWithEmptyCodesAndNames) {
    AddRow();
    const TReadSheet read = ReadXlsx(FExport.Export(FTable));
    EXPECT_EQ(read.Cells.at("A9").Type, "None");
    EXPECT_EQ(read.Cells.at("B9").Type, "None");
    EXPECT_EQ(read.Cells.at("B9").NumberFormat, "@");
    EXPECT_EQ(read.Cells.at("D9").Value, "2");
    EXPECT_FALSE(read.Cells.count("A10"));
}

// As in a worksheet written over: the present table replaces the titles and its rows, and the
// rows of an earlier, longer table stay below it.
TEST_F(SpreadsheetExport, ALaterExportRewritesTheSameFileWithThePresentTable) {
    AddRow();
    const std::string first = FExport.Export(FTable);
    // Dropping the added row leaves seven rows again; the two assignments change the first minimum
    // and the FDN maximum.
    FTable.Rows.pop_back();
    FTable.Rows[0][3] = 0.5;
    FTable.Rows[2][4] = 30.0;
    const std::string second = FExport.Export(FTable);
    EXPECT_EQ(second, first);
    const TReadSheet read = ReadXlsx(second);
    EXPECT_EQ(read.Cells.at("D2").Value, "0.5");
    EXPECT_EQ(read.Cells.at("E4").Value, "30");
    // D9 is still there from the first, eight-row export, since the rewrite covers only the
    // present rows.
    EXPECT_EQ(read.Cells.at("D9").Value, "2");
    EXPECT_EQ(read.Cells.at("D1").Value, "'Mínimo'");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(second).parent_path()),
                            fs::directory_iterator()),
              1);
}

TEST_F(SpreadsheetExport, AFailedSaveIsReportedAndTheNextExportTriesTheSameFileAgain) {
    const std::string file = FExport.Export(FTable);
    fs::remove(file);
    // A folder in the file's place makes the save fail.
    fs::create_directories(fs::path(file) / "blocked");
    try {
        FExport.Export(FTable);
        FAIL() << "a folder stands where the file goes";
    } catch (const EWorkbookError& error) {
        // The message must start with the target path and a colon; what follows it is not checked.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot save the workbook as " + file + ": ", 0),
                  0u)
            << error.what();
    }
    // With the folder gone, the same exporter returns and writes the same path, so a failed save
    // does not move it to a new file.
    fs::remove_all(file);
    EXPECT_EQ(FExport.Export(FTable), file);
    EXPECT_EQ(ReadXlsx(file).Cells.at("A8").Value, "7");
}

TEST(SpreadsheetExportFont, ElevenPixelsInPointsWithHalvesRoundedUp) {
    // Each pair is pixels per inch and the expected points for 11 pixels: 11*72/96 = 8.25 gives 8,
    // 11*72/120 = 6.6 gives 7, 11*72/144 = 5.5 rounds up to 6, 72 gives 11, and 11*72/192 = 4.125
    // gives 4.
    const std::pair<int, int> cases[] = {{96, 8}, {120, 7}, {144, 6}, {72, 11}, {192, 4}};
    for (const auto& [pixelsPerInch, points] : cases)
        EXPECT_EQ(TSpreadsheetExport::FontPoints(pixelsPerInch), points) << pixelsPerInch;
}

} // namespace
