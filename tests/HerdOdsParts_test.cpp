// An .ods content parsed in parts on other threads reads as the content parsed whole: the same
// rows, the same failures, whatever the parts cut through.

#include "ods_parts.h"
#include "temp_folder.h"
#include "zip_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Whole = std::numeric_limits<std::size_t>::max();

const std::string Namespaces = " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                               " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                               " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

std::string Content(const std::string& sheets, const std::string& prolog = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + "<office:document-content" +
           Namespaces + "><office:body><office:spreadsheet>" + sheets +
           "</office:spreadsheet></office:body></office:document-content>";
}

std::string Cell(const std::string& text) {
    return "<table:table-cell><text:p>" + text + "</text:p></table:table-cell>";
}

std::string Number(int value) {
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + std::to_string(value) +
           "\"><text:p>" + std::to_string(value) + "</text:p></table:table-cell>";
}

// A header and count animals, each row on a line of its own; inside puts more into each row's
// first cell.
std::string Rows(int count, const std::string& inside = "") {
    std::string rows = "<table:table-row>" + Cell("Nombre") + Cell("Peso") + "</table:table-row>\n";
    for (int i = 0; i < count; ++i)
        rows += "<table:table-row><table:table-cell><text:p>Vaca " + std::to_string(i) +
                "</text:p>" + inside + "</table:table-cell>" + Number(400 + i) +
                "</table:table-row>\n";
    return rows;
}

std::string Sheet(const std::string& name, const std::string& rows) {
    return "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
}

// The text with its lines ended by carriage returns, alone and before line feeds, in turn.
std::string WithCarriageReturns(const std::string& text) {
    std::string ended;
    bool alone = true;
    for (const char c : text) {
        if (c == '\n')
            ended += (alone = !alone) ? "\r\n" : "\r";
        else
            ended += c;
    }
    return ended;
}

struct TPartsCase {
    const char* Name;
    std::string Content;
    // Some parts are taken as parsed ahead: they end where they began.
    bool Ahead;
    // The rows of the content read whole, where the case says.
    int Rows = -1;
};

void PrintTo(const TPartsCase& c, std::ostream* os) {
    *os << c.Name;
}

class OdsParts : public testing::TestWithParam<TPartsCase> {};

TEST_P(OdsParts, ReadAsTheWholeContent) {
    const TTempFolder folder("partes");
    const std::string path = folder.Path() + "/lote.ods";
    ASSERT_TRUE(WriteZip(path, {{"content.xml", GetParam().Content}}));
    const TOdsReading whole = ReadOdsInParts(path, Whole);
    EXPECT_EQ(whole.PartsAhead, 0u);
    if (GetParam().Rows >= 0) {
        EXPECT_EQ(whole.Failure, "");
        EXPECT_EQ(int(whole.Rows.size()), GetParam().Rows);
    }
    for (const std::size_t partBytes : {std::size_t(1), std::size_t(300), std::size_t(5000)}) {
        const TOdsReading parts = ReadOdsInParts(path, partBytes);
        EXPECT_TRUE(SameReading(parts, whole))
            << partBytes << ": " << parts.Failure << " / " << whole.Failure << ", "
            << parts.Rows.size() << " / " << whole.Rows.size() << " rows";
        if (partBytes == 1) {
            EXPECT_EQ(parts.PartsAhead > 0, GetParam().Ahead);
        }
    }
}

const std::string TooLong(140000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Contents, OdsParts,
    testing::Values(
        TPartsCase{"RowsOfOneSheet", Content(Sheet("Hoja1", Rows(60))), true, 61},
        TPartsCase{
            "LoteAfterTheFirstSheet",
            Content(Sheet("Notas", Rows(20)) + Sheet("Lote", Rows(30)) + Sheet("Otra", Rows(5))),
            true, 31},
        // The parsing ends with "Lote": what follows is not read, broken or not.
        TPartsCase{"BrokenAfterLote",
                   "<?xml version=\"1.0\"?><office:document-content" + Namespaces +
                       "><office:body><office:spreadsheet>" + Sheet("Lote", Rows(40)) +
                       "<table:table><table:table-row></table:table>",
                   true, 41},
        // A table inside "Lote" outside its cells is no sheet: it neither ends nor restarts it.
        TPartsCase{"TableNamedLoteInsideLote",
                   Content(Sheet("Lote", Rows(20) + Sheet("Lote", Rows(2)) + Rows(5))), true, 27},
        TPartsCase{"RowGroupsAndHeaderRows",
                   Content(Sheet("Hoja1", "<table:table-header-rows>" + Rows(3) +
                                              "</table:table-header-rows><table:table-row-group>" +
                                              Rows(30) + "</table:table-row-group>")),
                   true, 35},
        // Row ends that are not a sheet's: in a comment, in CDATA, in a sheet drawn in a cell.
        TPartsCase{"RowEndInAComment",
                   Content(Sheet("Hoja1", Rows(30, "<!-- </table:table-row> -->"))), false},
        TPartsCase{"RowEndInCData",
                   Content(Sheet("Hoja1", Rows(30, "<text:p><![CDATA[</table:table-row>]]>"
                                                   "</text:p>"))),
                   false},
        TPartsCase{"SheetInACell",
                   Content(Sheet("Hoja1", Rows(30, "<table:table>" + Rows(2) + "</table:table>"))),
                   false},
        // The sheet binds the prefixes its rows use, and a row binds its own.
        TPartsCase{"PrefixesBoundInsideTheSheet",
                   Content("<t:table xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                           "t:name=\"Hoja1\"><t:table-row>" +
                           Cell("Nombre") + Cell("Peso") +
                           "</t:table-row><t:table-row><t:table-cell><text:p>A</text:p>"
                           "</t:table-cell></t:table-row><z:table-row xmlns:z=\"urn:oasis:names:"
                           "tc:opendocument:xmlns:table:1.0\">" +
                           Cell("B") + "</z:table-row>" + Rows(20) + "</t:table>"),
                   true},
        // An entity that the document type declares is known to every row.
        TPartsCase{"DocumentTypeEntity",
                   Content(Sheet("Hoja1", Rows(30, "<text:p>&vaca;</text:p>")),
                           "<!DOCTYPE office:document-content [<!ENTITY vaca \"Vaca\">]>"),
                   false},
        // Failures in a later part: the line of broken XML, a cell too long for a sheet.
        TPartsCase{"BrokenXmlOnALaterLine",
                   Content(Sheet("Hoja1", Rows(40) + "<table:table-row><table:table-cell>" +
                                              "</table:table-row>\n" + Rows(5))),
                   true},
        TPartsCase{
            "BrokenXmlAfterCarriageReturns",
            WithCarriageReturns(Content(Sheet(
                "Hoja1",
                Rows(40) + "<table:table-row><table:table-cell></table:table-row>\n" + Rows(5)))),
            true},
        // A comment open from the start holds every row: the parse fails on its first line.
        TPartsCase{"CommentOpenFromTheStart", "<!-- " + Content(Sheet("Hoja1", Rows(30))), false},
        TPartsCase{"CutShort", Content(Sheet("Hoja1", Rows(40))).substr(0, 3000), true},
        TPartsCase{"TextTooLongLater",
                   Content(Sheet("Hoja1", Rows(40) + "<table:table-row>" + Cell(TooLong) +
                                              "</table:table-row>" + Rows(3))),
                   true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every workbook of the corpus and every seed of the fuzzer reads alike in parts of any size.
TEST(OdsParts, CorpusReadsAsTheWholeContent) {
    std::vector<std::string> books;
    for (const char* folder :
         {VESK_SOURCE_DIR "/tests/data", VESK_SOURCE_DIR "/tests/data/writers"})
        for (const auto& file : fs::directory_iterator(folder))
            if (file.path().extension() == ".ods")
                books.push_back(file.path().string());
    const TTempFolder folder("semillas");
    for (const auto& seed : fs::directory_iterator(VESK_SOURCE_DIR "/tests/fuzz/corpus/herd_ods")) {
        std::ifstream in(seed.path(), std::ios::binary);
        const std::string path = folder.Path() + "/" + seed.path().stem().string() + ".ods";
        ASSERT_TRUE(
            WriteZip(path, {{"content.xml", std::string(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>())}}));
        books.push_back(path);
    }
    ASSERT_GE(books.size(), 5u);
    for (const std::string& book : books) {
        const TOdsReading whole = ReadOdsInParts(book, Whole);
        for (const std::size_t partBytes : {std::size_t(1), std::size_t(700)})
            EXPECT_TRUE(SameReading(ReadOdsInParts(book, partBytes), whole))
                << book << " " << partBytes;
    }
}

} // namespace
