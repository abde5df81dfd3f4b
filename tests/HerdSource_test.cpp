/*
 * Tests the herd source that opens a path and hands out rows of text cells, whether the file holds
 * an .xlsx or .ods workbook or plain text. Each workbook case is built in memory as named zip
 * parts, written to a temporary folder, opened with OpenHerdSource and read through Next until it
 * returns false or throws EHerdError. The rows given before any failure and the error text are
 * then both compared with the case. Every refusal is expected to begin with the path and ": ".
 * Further tests cover damaged files and how the encoding and separator of text files are told from
 * their bytes.
 */
#include "exchange/sheets/HerdSource.h"

#include "temp_folder.h"
#include "zip_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row as handed out: the record's line number and only its first Count cells.
struct TRow {
    long Line;
    std::vector<std::string> Cells;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of rows.
    friend bool operator==(const TRow&, const TRow&) = default;
};

// Lets gtest print a row on failure, for example "2: [A] [450,5]".
void PrintTo(const TRow& row, std::ostream* os) {
    *os << row.Line << ":";
    for (const std::string& cell : row.Cells)
        *os << " [" << cell << "]";
}

// Every row of the source; the refusal's message after the file's name, when it refuses.
std::vector<TRow> ReadRows(THerdSource& source, std::string& error) {
    std::vector<TRow> rows;
    // One record is reused for every call to Next.
    TCsvRecord record;
    try {
        // Cells may hold more entries than Count, so only the first Count are copied into the row.
        while (source.Next(record))
            rows.push_back(
                {record.Line, {record.Cells.begin(), record.Cells.begin() + long(record.Count)}});
    } catch (const EHerdError& failure) {
        // Rows pushed before the throw stay in the result, so a case can expect both rows and an
        // error.
        error = failure.what();
    }
    return rows;
}

// One workbook: its zip parts as name and content pairs, plus what reading it must give.
struct TWorkbookCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Parts;
    // The rows given before the end or the failure, which stops the reading at the block of the
    // file that holds it.
    std::vector<TRow> Rows;
    // After "<path>: ", with its full stop; empty when the workbook reads to its end.
    std::string Error;
};

// Cases are printed by name only, since the parts can be megabytes long.
void PrintTo(const TWorkbookCase& c, std::ostream* os) {
    *os << c.Name;
}

class WorkbookRows : public testing::TestWithParam<TWorkbookCase> {};

TEST_P(WorkbookRows, AreTheSheetsCellsAsText) {
    const TWorkbookCase& c = GetParam();
    const TTempFolder folder("libro");
    // The file name has no extension, so the source must recognise the workbook by its content
    // alone.
    const std::string path = folder.Path() + "/libro";
    ASSERT_TRUE(WriteZip(path, c.Parts));
    std::string error;
    std::vector<TRow> rows;
    try {
        // OpenHerdSource itself may throw, for instance when the workbook has no sheet; the catch
        // below leaves rows empty then. The ',' given here is the decimal separator the numbers
        // are written with, as in "450,5".
        const std::unique_ptr<THerdSource> source = OpenHerdSource(path, ',');
        // A workbook is a sheet, so DetectSeparator has nothing to detect and returns the fallback
        // it is given unchanged.
        EXPECT_TRUE(source->Sheet());
        EXPECT_EQ(source->DetectSeparator('x'), 'x');
        rows = ReadRows(*source, error);
    } catch (const EHerdError& failure) {
        error = failure.what();
    }
    EXPECT_EQ(rows, c.Rows);
    // An empty expected error means no exception at all; otherwise the message is the path, ": "
    // and the case's text.
    EXPECT_EQ(error, c.Error.empty() ? "" : path + ": " + c.Error);
}

// Builds an .xlsx row element with its r number and the given cells.
std::string Row(long number, const std::string& cells) {
    return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

std::string Table(const std::string& name, const std::string& rows) {
    return "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
}

// An .ods string cell; extra attributes go inside the opening tag, after the value type.
std::string OdsText(const std::string& text, const std::string& attributes = "") {
    return "<table:table-cell office:value-type=\"string\"" + attributes + "><text:p>" + text +
           "</text:p></table:table-cell>";
}

// An .ods float cell whose value attribute and shown text are the same string.
std::string OdsNumber(const std::string& value, const std::string& attributes = "") {
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"" +
           attributes + "><text:p>" + value + "</text:p></table:table-cell>";
}

// Row 1 with the two inline-string titles Nombre and Peso, used as the header of most .xlsx cases.
const std::string Header = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Nombre</t></is></c>"
                           "<c r=\"B1\" t=\"inlineStr\"><is><t>Peso</t></is></c></row>";
const std::string OdsHeader =
    "<table:table-row>" + OdsText("Nombre") + OdsText("Peso") + "</table:table-row>";
// 40000 characters, more than the 32767 the cell limit in the refusals allows.
const std::string Big(40000, 'x');

// Headers of n columns "1" to "n", so that a row's cells up to the n-th and one more are kept.
std::string WideHeader(int n) {
    std::string row = "<row r=\"1\">";
    for (int i = 1; i <= n; ++i)
        row += "<c t=\"inlineStr\"><is><t>" + std::to_string(i) + "</t></is></c>";
    return row + "</row>";
}
// The .ods form of WideHeader.
std::string WideOdsHeader(int n) {
    std::string row = "<table:table-row>";
    for (int i = 1; i <= n; ++i)
        row += OdsText(std::to_string(i));
    return row + "</table:table-row>";
}
// The cells WideHeader and WideOdsHeader are expected to read back as.
std::vector<std::string> WideTitles(int n) {
    std::vector<std::string> titles;
    for (int i = 1; i <= n; ++i)
        titles.push_back(std::to_string(i));
    return titles;
}

// In XlsxCellTypes, shared text 1 joins its runs into "Peña" and drops the rPh text, 450.5 takes
// the ',' separator, a boolean reads as "1", an error keeps its text and formulas give their
// cached value. In XlsxSparseCellsAndEmptyRows, the empty row 2 gives nothing, row 4 fills the
// missing A with "" and a row without r takes number 5. In OdsRepeatedRowsAndCells, repeated rows
// and cells expand, while runs of empty cells and rows give nothing even at huge counts.
const TWorkbookCase WorkbookCases[] = {
    {"XlsxCellTypes",
     XlsxParts(WideHeader(7) +
                   Row(2,
                       "<c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\"><v>450.5</v></c>"
                       "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"e\"><v>#N/A</v></c>"
                       "<c r=\"E2\" t=\"str\"><f>A2</f><v>Vaca</v></c>"
                       "<c r=\"F2\"><f>1+1</f><v>2</v></c>"
                       "<c r=\"G2\" t=\"inlineStr\"><is><r><t>Va</t></r><r><t>ca</t></r></is></c>"),
               "Hoja1",
               "<si><t>Nada</t></si><si><r><t>Pe</t></r><r><t>ña</t></r><rPh><t>PE</t></rPh></si>"),
     {{1, WideTitles(7)}, {2, {"Peña", "450,5", "1", "#N/A", "Vaca", "2", "Vaca"}}},
     ""},
    {"XlsxSparseCellsAndEmptyRows",
     XlsxParts(Header + Row(2, "") + Row(4, "<c r=\"B4\"><v>3.5E-2</v></c>") +
               "<row><c t=\"inlineStr\"><is><t>A</t></is></c><c><v>1</v></c></row>"),
     {{1, {"Nombre", "Peso"}}, {4, {"", "3,5E-2"}}, {5, {"A", "1"}}},
     ""},
    // Writers of reals spell whole numbers "2.0" or "2E+00"; columns of integers take them.
    {"XlsxWholeNumbersAsIntegers",
     XlsxParts(WideHeader(5) + Row(2, "<c><v>2.0</v></c><c><v>6.5E2</v></c><c><v>1E+20</v></c>"
                                      "<c><v>-3.0</v></c><c t=\"b\"><v>1</v></c>")),
     {{1, WideTitles(5)}, {2, {"2", "650", "1E+20", "-3", "1"}}},
     ""},
    {"XlsxEscapesAndSpaces",
     XlsxParts(Header + Row(2,
                            "<c r=\"A2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a_x000D_b "
                            "&amp; _x00zz_</t></is></c>")),
     {{1, {"Nombre", "Peso"}}, {2, {" a\rb & _x00zz_"}}},
     ""},
    // Cells beyond the header's width and one more only fail their row.
    {"XlsxCellsBeyondTheHeader",
     XlsxParts(Header + Row(2, "<c r=\"A2\" t=\"inlineStr\"><is><t>A</t></is></c>"
                               "<c r=\"XFD2\"><v>7</v></c>")),
     {{1, {"Nombre", "Peso"}}, {2, {"A", "", ""}}},
     ""},
    {"XlsxFirstWorksheetWithoutLote", XlsxParts(Header, "Datos"), {{1, {"Nombre", "Peso"}}}, ""},
    {"XlsxNoSheet", XlsxParts(Header, ""), {}, "el libro no tiene ninguna hoja."},
    {"XlsxTextOfAMegabyte",
     XlsxParts(Header + Row(2, "<c r=\"B2\" t=\"inlineStr\"><is><t>" + std::string(1 << 20, '9') +
                                   "</t></is></c>")),
     {{1, {"Nombre", "Peso"}}},
     "la celda B2 tiene más de 32767 caracteres, más de lo que cabe en una hoja."},
    {"XlsxSharedTextOfTheLimit",
     XlsxParts(Header + Row(2, "<c r=\"A2\" t=\"s\"><v>0</v></c>"), "Hoja1",
               "<si><t>" + std::string(32767, 'a') + "</t></si>"),
     {{1, {"Nombre", "Peso"}}, {2, {std::string(32767, 'a')}}},
     ""},
    {"XlsxSharedTextBeyondTheLimit",
     XlsxParts(Header + Row(2, "<c r=\"A2\" t=\"s\"><v>0</v></c>"), "Hoja1",
               "<si><t>" + Big + "</t></si>"),
     {},
     "la celda A2 tiene más de 32767 caracteres, más de lo que cabe en una hoja."},
    {"XlsxMissingSharedText",
     XlsxParts(Header + Row(2, "<c r=\"A2\" t=\"s\"><v>3</v></c>")),
     {},
     "está dañado: una celda remite a un texto que no existe."},
    {"XlsxColumnBeyondTheSheet",
     XlsxParts("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
     {},
     "la hoja tiene más de 16384 columnas."},
    {"XlsxRowBeyondTheSheet",
     XlsxParts(Header + Row(1048577, "<c r=\"A1048577\"><v>1</v></c>")),
     {},
     "la hoja tiene más de 1048576 filas."},
    {"XlsxBrokenXml",
     {{"_rels/.rels", "<Relationships"}},
     {},
     "está dañado: su XML no es válido en la línea 1."},
    {"OdsCellKinds",
     OdsParts(Table("Hoja1",
                    WideOdsHeader(5) + "<table:table-row>" +
                        OdsText("Vaca<text:s text:c=\"2\"/>1", "") + OdsNumber("0.5") +
                        "<table:table-cell office:value-type=\"boolean\" "
                        "office:boolean-value=\"false\"><text:p>FALSO</text:p></table:table-cell>"
                        "<table:table-cell office:value-type=\"float\" office:value=\"0\" "
                        "calcext:value-type=\"error\"><text:p>#DIV/0!</text:p></table:table-cell>"
                        "<table:table-cell office:value-type=\"string\"><office:annotation><text:p>"
                        "nota</text:p></office:annotation><text:p>a</text:p><text:p>b<text:tab/>c"
                        "</text:p></table:table-cell></table:table-row>")),
     {{1, WideTitles(5)}, {2, {"Vaca  1", "0,5", "0", "#DIV/0!", "a\nb\tc"}}},
     ""},
    {"OdsRepeatedRowsAndCells",
     OdsParts(Table("Hoja1", OdsHeader +
                                 "<table:table-row table:number-rows-repeated=\"2\">"
                                 "<table:table-cell table:number-columns-repeated=\"2\" "
                                 "office:value-type=\"float\" office:value=\"7\"/>"
                                 "<table:table-cell table:number-columns-repeated=\"1000\"/>"
                                 "</table:table-row>"
                                 "<table:table-row table:number-rows-repeated=\"1048000\">"
                                 "<table:table-cell table:number-columns-repeated=\"16384\"/>"
                                 "</table:table-row>")),
     {{1, {"Nombre", "Peso"}}, {2, {"7", "7"}}, {3, {"7", "7"}}},
     ""},
    {"OdsLoteAfterTheFirstSheet",
     OdsParts(Table("Notas", "<table:table-row>" + OdsText("x") + "</table:table-row>") +
              Table("Otra", "<table:table-row>" + OdsText("y") + "</table:table-row>") +
              Table("LOTE", OdsHeader) + Table("Resto", OdsHeader)),
     {{1, {"Nombre", "Peso"}}},
     ""},
    {"OdsFirstSheetWithoutLote",
     OdsParts(Table("Notas", "<table:table-row/>" + OdsHeader) + Table("Otra", OdsHeader)),
     {{2, {"Nombre", "Peso"}}},
     ""},
    // The first sheet's rows are handed out as they come only where no later sheet can be "Lote".
    {"OdsLoteSpeltWithACharacterReference",
     OdsParts(Table("Notas", "<table:table-row>" + OdsText("x") + "</table:table-row>") +
              "<table:table table:name=\"L&#111;te\">" + OdsHeader + "</table:table>"),
     {{1, {"Nombre", "Peso"}}},
     ""},
    {"OdsLoteQuotedOutsideASheetsName",
     OdsParts(Table("Notas", OdsHeader + "<table:table-row>" +
                                 OdsText("lote", " office:string-value=\"Lote\"") +
                                 "</table:table-row>") +
              Table("Otra", "<table:table-row>" + OdsText("y") + "</table:table-row>")),
     {{1, {"Nombre", "Peso"}}, {2, {"Lote"}}},
     ""},
    {"OdsNoSheet", OdsParts(""), {}, "el libro no tiene ninguna hoja."},
    {"OdsTextBeyondTheLimit",
     OdsParts(
         Table("Hoja1", OdsHeader + "<table:table-row>" + OdsText(Big) + "</table:table-row>")),
     {},
     "la celda A2 tiene más de 32767 caracteres, más de lo que cabe en una hoja."},
    {"OdsEncrypted",
     {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"META-INF/manifest.xml",
       "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
       "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
       "</manifest:file-entry></manifest:manifest>"},
      {"content.xml", "\x01\x02"}},
     {},
     "está cifrado con contraseña; guárdelo sin contraseña."},
    {"OtherOpenDocument",
     {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<a/>"}},
     {},
     "no es un libro .xlsx ni .ods."},
    {"ZipOfSomethingElse", {{"hola.txt", "hola"}}, {}, "no es un libro .xlsx ni .ods."},
};

// Each instantiated test is named after its case's Name.
INSTANTIATE_TEST_SUITE_P(Cases, WorkbookRows, testing::ValuesIn(WorkbookCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Files that only look like workbooks.
TEST(HerdSourceFiles, DamagedOrEncryptedWorkbooksAreRefused) {
    const TTempFolder folder("libros");
    // A real workbook from the source tree; the assertion keeps the cuts below meaningful.
    const std::string good = FileContents(VESK_SOURCE_DIR "/tests/data/lote.xlsx");
    ASSERT_GT(good.size(), 1000u);
    // Inverts every seventh byte from a quarter to half of the file, leaving its start and end as
    // written.
    std::string flipped = good;
    for (std::size_t i = flipped.size() / 4; i < flipped.size() / 2; i += 7)
        flipped[i] = char(~flipped[i]);
    // Each case expects only a prefix of the message: the cut file ends with a full stop, but the
    // altered one may go on after "está dañado".
    const struct {
        std::string Name;
        std::string Bytes;
        std::string Error;
    } cases[] = {
        {"cortado.xlsx", good.substr(0, good.size() / 2), "está dañado."},
        {"alterado.xlsx", flipped, "está dañado"},
        {"cifrado.xlsx",
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         "es un libro cifrado con contraseña o del formato antiguo .xls; guárdelo sin contraseña "
         "como .xlsx, .ods o CSV."},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Path() + "/" + c.Name;
        StoreFile(path, c.Bytes);
        std::string error;
        try {
            // These files fail either on opening or during ReadRows; either way the message ends
            // up in error.
            const std::unique_ptr<THerdSource> source = OpenHerdSource(path, '.');
            ReadRows(*source, error);
        } catch (const EHerdError& failure) {
            error = failure.what();
        }
        // starts_with allows the altered file's message to carry more detail after the expected
        // part.
        EXPECT_TRUE(error.starts_with(path + ": " + c.Error)) << c.Name << ": " << error;
    }
}

// Text files are told apart by their content, whatever their names say.
TEST(HerdSourceFiles, TextIsReadAsItsEncoding) {
    const TTempFolder folder("textos");
    // The .xlsx name holds UTF-8 text and is still read as text; Windows1252 is expected true only
    // for the byte that is not valid UTF-8.
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Text;
        bool Windows1252;
    } cases[] = {
        {"utf8.xlsx",
         "Peso;Vaca Pe\xC3\xB1"
         "a\n",
         "Peso;Vaca Peña", false},
        {"latin.csv",
         "Peso;Vaca Pe\xF1"
         "a\n",
         "Peso;Vaca Peña", true},
        {"utf16.csv", std::string("\xFF\xFEP\0;\0\xF1\0\n\0", 10), "P;ñ", false},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Path() + "/" + c.Name;
        StoreFile(path, c.Bytes);
        const std::unique_ptr<THerdSource> source = OpenHerdSource(path, '.');
        // Text files are not sheets.
        EXPECT_FALSE(source->Sheet());
        // The separator is taken from the content, ';', rather than the ',' fallback.
        EXPECT_EQ(source->DetectSeparator(','), ';');
        TCsvRecord record;
        ASSERT_TRUE(source->Next(record)) << c.Name;
        // Cells are rejoined with ';' so the whole line, converted to UTF-8, can be compared in
        // one check.
        std::string text = record.Cells[0];
        for (std::size_t i = 1; i < record.Count; ++i)
            text += ";" + record.Cells[i];
        EXPECT_EQ(text, c.Text) << c.Name;
        EXPECT_EQ(source->Windows1252(), c.Windows1252) << c.Name;
        // Size is the number of bytes in the file, the leading bytes of the UTF-16 case included.
        EXPECT_EQ(source->Size(), c.Bytes.size());
    }
}

} // namespace
