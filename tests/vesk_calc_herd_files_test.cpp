// Herd tables as spreadsheets save them, each read by vesk-calc --herd into the rows it writes for
// the same animals kept as a plain UTF-8 CSV.

#include "platform/workbook.h"

#include "herd_corpus.h"
#include "vesk_calc_run.h"
#include "zip_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TCell {
    std::string Text;
    bool Number = false;
};

// The herd of every case: a name in Windows-1252's letters, an empty row, a text that is no
// number, a number kept as text ("3,5", read as a CSV cell is) and a column that is not used.
const std::vector<std::vector<TCell>> Animals = {
    {{"Nombre"},
     {"Tipo"},
     {"Consumo"},
     {"Peso"},
     {"Lactacion"},
     {"Leche"},
     {"Grasa"},
     {"Proteina"},
     {"DIM"},
     {"Arete"}},
    {{"Vaca Peña"},
     {"0", true},
     {"22", true},
     {"650", true},
     {"2", true},
     {"40", true},
     {"3.6", true},
     {"3.1", true},
     {"45", true},
     {"A-1"}},
    {},
    {{"Añoja"}, {"2", true}, {"8", true}, {"350", true}},
    {{"Mala"},
     {"0", true},
     {"12", true},
     {"6OO"},
     {"2", true},
     {"30", true},
     {"3.5", true},
     {"3.1", true},
     {"60", true}},
    {{"Seca"}, {"1", true}, {"12", true}, {"650", true}, {"2", true}, {}, {}, {}, {"60", true}},
    {{"Vaca Málaga"},
     {"0", true},
     {"12.5", true},
     {"600", true},
     {"2", true},
     {"30", true},
     {"3,5"},
     {"3.2", true},
     {"60", true}},
};

// The herd as CSV text: cells joined by separator (quoted when they hold it), numbers with the
// decimal separator, lines ending in lineEnd.
std::string HerdText(char separator, char decimalSeparator, const std::string& lineEnd) {
    std::string text;
    for (const std::vector<TCell>& row : Animals) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            std::string cell = row[i].Text;
            if (row[i].Number)
                for (char& c : cell)
                    c = c == '.' ? decimalSeparator : c;
            if (cell.find(separator) != std::string::npos)
                cell = "\"" + cell + "\"";
            text += (i > 0 ? std::string(1, separator) : "") + cell;
        }
        text += lineEnd;
    }
    return text;
}

std::string Windows1252(std::string text) {
    for (const auto& [utf8, byte] : {std::pair<std::string, char>{"ñ", '\xF1'}, {"á", '\xE1'}}) {
        for (std::size_t at; (at = text.find(utf8)) != std::string::npos;)
            text.replace(at, utf8.size(), 1, byte);
    }
    return text;
}

// UTF-16 with its byte order mark, of text that holds no character beyond U+FFFF.
std::string Utf16(const std::string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xC0) {
            code = lead & 0x1F;
            length = 2;
        }
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        const char high = char(code >> 8);
        const char low = char(code & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The herd as libxlsxwriter writes it, in a sheet "Hoja1": numbers as numbers, texts as texts.
void WriteXlsx(const std::string& path) {
    TWorkbookSheet sheet{"Hoja1", {}, 0};
    for (const TCell& title : Animals[0])
        sheet.Columns.push_back({title.Text, ""});
    TWorkbookWriter writer(path, sheet);
    for (std::size_t r = 1; r < Animals.size(); ++r) {
        std::vector<TWorkbookCell> cells;
        for (const TCell& cell : Animals[r]) {
            if (cell.Text.empty())
                cells.emplace_back();
            else if (cell.Number)
                cells.emplace_back(std::stod(cell.Text));
            else
                cells.emplace_back(cell.Text);
        }
        writer.AddRow(cells);
    }
    writer.Commit();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

class VeskCalcHerdFiles : public VeskCalcRunTest {};

// Each file gives the rows of the plain CSV: a workbook's with its rows called "Fila" and the
// separator of its decimal separator, a text's with its own separator.
TEST_F(VeskCalcHerdFiles, GiveTheRowsOfThePlainCsv) {
    const std::string unused = "Columnas que no se usan: Arete.\n";
    const std::string note = "La tabla no está en UTF-8; se ha leído como Windows-1252.\n";
    for (const char decimal : {'.', ','}) {
        const std::vector<std::string> options = {"--decimal-separator", std::string(1, decimal)};
        const auto plain = [&](char separator) {
            std::vector<std::string> arguments = {
                "--herd", File("plano.csv", HerdText(separator, decimal, "\n"))};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const TRun run = Run(arguments);
            EXPECT_EQ(run.ExitCode, 1);
            EXPECT_EQ(run.Err, unused);
            return run.Out;
        };
        const std::string semicolon = plain(';');
        const std::string tab = plain('\t');
        const std::string sheet = Replaced(plain(decimal == ',' ? ';' : ','), "Línea", "Fila");
        ASSERT_NE(semicolon.find("Línea 5, columna Peso: «6OO» no es un número."),
                  std::string::npos);
        ASSERT_EQ(semicolon.find("Línea 7, columna Grasa") == std::string::npos, decimal == ',');
        const std::string book = FFolder.Path() + "/libxlsxwriter.xlsx";
        WriteXlsx(book);
        const struct {
            const char* Name;
            std::string Path;
            std::string Out;
            std::string Err;
        } cases[] = {
            {"UTF-8", File("utf8.csv", HerdText(';', decimal, "\n")), semicolon, unused},
            {"UTF-8 with a byte order mark",
             File("bom.csv", "\xEF\xBB\xBF" + HerdText(';', decimal, "\r\n")), semicolon, unused},
            {"UTF-16LE, tabs", File("utf16le.txt", Utf16(HerdText('\t', decimal, "\r\n"), false)),
             tab, unused},
            {"UTF-16BE, tabs", File("utf16be.txt", Utf16(HerdText('\t', decimal, "\r\n"), true)),
             tab, unused},
            {"Windows-1252", File("latin.csv", Windows1252(HerdText(';', decimal, "\r\n"))),
             semicolon, unused + note},
            {"bare CR", File("mac.csv", HerdText(';', decimal, "\r")), semicolon, unused},
            {"xlsx by libxlsxwriter", book, sheet, unused},
            {"xlsx by LibreOffice", VESK_SOURCE_DIR "/tests/data/lote.xlsx", sheet, unused},
            {"ods by LibreOffice", VESK_SOURCE_DIR "/tests/data/lote.ods", sheet, unused},
        };
        for (const auto& c : cases) {
            std::vector<std::string> arguments = {"--herd", c.Path};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const TRun run = Run(arguments);
            EXPECT_EQ(run.ExitCode, 1) << c.Name << " " << decimal;
            EXPECT_EQ(run.Out, c.Out) << c.Name << " " << decimal;
            EXPECT_EQ(run.Err, c.Err) << c.Name << " " << decimal;
        }
    }
}

// Every workbook of the corpus gives the rows of its herd as a plain CSV, with either decimal
// separator: the same rows for every writer.
TEST_F(VeskCalcHerdFiles, WorkbooksOfEveryWriterGiveTheSameRows) {
    const std::string unused = "Columnas que no se usan: Arete.\n";
    const TRun plain = Run({"--herd", HerdCorpusPath("herd.csv"), "--decimal-separator", "."});
    ASSERT_EQ(plain.ExitCode, 1);
    ASSERT_NE(plain.Out.find("\nVaca Peña,Vaca en producción,22.00,"), std::string::npos);
    ASSERT_NE(plain.Out.find("Línea 7, columna Peso: «#N/A» no es un número."), std::string::npos);
    for (const char decimal : {'.', ','}) {
        std::string expected = decimal == '.' ? Replaced(plain.Out, "Línea", "Fila") : "";
        for (const char* name : HerdCorpus) {
            const TRun run = Run(
                {"--herd", HerdCorpusPath(name), "--decimal-separator", std::string(1, decimal)});
            if (expected.empty())
                expected = run.Out;
            EXPECT_EQ(run.ExitCode, 1) << name << " " << decimal;
            EXPECT_EQ(run.Out, expected) << name << " " << decimal;
            EXPECT_EQ(run.Err, unused) << name << " " << decimal;
        }
        EXPECT_EQ(expected.find("\nVaca Málaga;Vaca en producción;12,50;") == std::string::npos,
                  decimal == '.')
            << "\"3,5\" in a text cell is a number where the comma is the decimal separator";
    }
}

// A text read as Windows-1252 from standard input is said so once, at the end.
TEST_F(VeskCalcHerdFiles, StandardInputInWindows1252) {
    const std::string table = Windows1252(HerdText(';', '.', "\n"));
    const TRun run = Run({"--herd", "-", "--decimal-separator", "."}, File("latin.csv", table));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Out.find("\nVaca Peña;"), std::string::npos);
    EXPECT_EQ(run.Err, "Columnas que no se usan: Arete.\n"
                       "La tabla no está en UTF-8; se ha leído como Windows-1252.\n");
}

// Files that cannot be read as a herd end with 2, their name and what is wrong; no row is written
// (the titles of a CSV on standard output go out before a failure deep in the file is found).
TEST_F(VeskCalcHerdFiles, BadFilesEndWithTheirMessage) {
    const std::string good = FileContents(VESK_SOURCE_DIR "/tests/data/lote.xlsx");
    const std::string header = "<row r=\"1\"><c t=\"inlineStr\"><is><t>Peso</t></is></c></row>";
    const struct {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Parts; // empty: Bytes as they are
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {"zip that is no workbook",
         {{"lote.csv", "Peso\n450\n"}},
         "",
         "no es un libro .xlsx ni .ods."},
        {"xlsx without sheets", XlsxParts(header, ""), "", "el libro no tiene ninguna hoja."},
        {"ods without sheets", OdsParts(""), "", "el libro no tiene ninguna hoja."},
        {"encrypted",
         {},
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(512, '\0'),
         "es un libro cifrado con contraseña o del formato antiguo .xls; guárdelo sin contraseña "
         "como .xlsx, .ods o CSV."},
        {"damaged archive", {}, good.substr(0, good.size() - 100), "está dañado."},
        {"cell of 1 MB",
         XlsxParts(header + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" + std::string(1 << 20, '4') +
                   "</t></is></c></row>"),
         "", "la celda A2 tiene más de 32767 caracteres, más de lo que cabe en una hoja."},
        {"empty sheet", XlsxParts(""), "", "no es una tabla de lote, no tiene ninguna fila."},
    };
    for (const auto& c : cases) {
        const std::string path = FFolder.Path() + "/lote.xlsx";
        if (c.Parts.empty())
            StoreFile(path, c.Bytes);
        else
            ASSERT_TRUE(WriteZip(path, c.Parts)) << c.Name;
        const TRun run = Run({"--herd", path});
        EXPECT_EQ(run.ExitCode, 2) << c.Name;
        EXPECT_LE(std::count(run.Out.begin(), run.Out.end(), '\n'), 1) << c.Name;
        EXPECT_EQ(run.Err, path + ": " + c.Message + "\n") << c.Name;
    }
}

} // namespace
