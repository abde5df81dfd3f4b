// The hostile workbooks that scripts/make-hostile-workbooks writes into the build folder for the
// replay of the fuzz target herd_zip, each made to break the reader of one part: what the readers
// answer to each, having parsed and kept little of what the file holds. The work is bounded by the
// bytes parsed rather than by seconds, and the memory by the process's resident size at its
// highest.

#include "exchange/sheets/HerdSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A field of this process's status in /proc, in kB; -1 when it cannot be read.
long long ProcessStatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stoll(line.substr(field.size() + 1));
    return -1;
}

// How far the resident memory of this process rose above what it was before work ran, at its
// highest while work ran, in bytes; -1 when it cannot be told. The highest mark is reset first,
// so that an earlier peak does not hide the work's.
template <typename TWork> long long PeakMemoryGrowth(const TWork& work) {
    const long long before = ProcessStatusKb("VmRSS");
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    reset.close();
    if (!reset || before < 0)
        return -1;
    work();
    const long long highest = ProcessStatusKb("VmHWM");
    return highest < 0 ? -1 : std::max(highest - before, 0LL) * 1024;
}

using TRows = std::vector<std::vector<std::string>>;

// What a reader answered: the rows it gave, the refusal after the file's name, and how many bytes
// of the sheet it parsed.
struct TAnswer {
    TRows Rows;
    std::string Error;
    std::uint64_t Parsed = 0;
};

TAnswer Read(const std::string& path) {
    TAnswer answer;
    try {
        const std::unique_ptr<THerdSource> source = OpenHerdSource(path, '.');
        TCsvRecord record;
        try {
            while (source->Next(record))
                answer.Rows.emplace_back(record.Cells.begin(),
                                         record.Cells.begin() + long(record.Count));
        } catch (const EHerdError& failure) {
            answer.Error = failure.what();
        }
        answer.Parsed = source->Position();
    } catch (const EHerdError& failure) {
        answer.Error = failure.what();
    }
    const std::string named = path + ": ";
    if (answer.Error.starts_with(named))
        answer.Error.erase(0, named.size());
    return answer;
}

const std::vector<std::string> Header = {"Nombre", "Tipo",  "Consumo",  "Peso", "Lactacion",
                                         "Leche",  "Grasa", "Proteina", "DIM"};

constexpr std::uint64_t MB = std::uint64_t(1) << 20;
// What reading any of them may add to the resident memory: a zip bomb streams.
constexpr long long MostMemory = 64 << 20;

struct THostileCase {
    const char* Name;
    // With its full stop; empty when the workbook reads to its end.
    std::string Error;
    TRows Rows;
    // The bytes of the sheet that may be parsed, where the reader must stop early.
    std::uint64_t MostParsed = std::numeric_limits<std::uint64_t>::max();
};

void PrintTo(const THostileCase& c, std::ostream* os) {
    *os << c.Name;
}

const THostileCase HostileCases[] = {
    // 3 GB of blanks in a sheet that the directory says is 4 kB.
    {"zip_bomb.xlsx",
     "su parte xl/worksheets/sheet1.xml se descomprime en más de 298 MB, más de lo que ocupa "
     "cualquier lote.",
     {},
     320 * MB},
    // 1.1 GB of blanks in a sheet that the directory says is 4 kB, packed in 20 MB.
    {"lying_directory.xlsx",
     "su parte xl/worksheets/sheet1.xml se descomprime en más de 1024 MB, más de lo que ocupa "
     "cualquier lote.",
     {},
     1025 * MB},
    // 2 GB of comments, which the directory owns up to: refused before any is parsed.
    {"comments_2gb.xlsx",
     "su parte xl/worksheets/sheet1.xml se descomprime en más de 256 MB, más de lo que ocupa "
     "cualquier lote.",
     {},
     0},
    // A gigabyte of comments after the header row, in a content that the directory says is 4 kB.
    {"zip_bomb.ods",
     "su parte content.xml se descomprime en más de 256 MB, más de lo que ocupa cualquier lote.",
     {Header},
     260 * MB},
    // The name is 10^9 times "ja": the cell stops it at its longest.
    {"entity_expansion.xlsx",
     "la celda A2 tiene más de 32767 caracteres, más de lo que cabe en una hoja.",
     {}},
    // The name is the entity of /etc/passwd, which is never read.
    {"external_entity.xlsx", "", {Header, {"", "0", "22", "650", "2", "40", "3.6", "3.1", "45"}}},
    // The herd inside 200,000 elements, one in the other.
    {"deep_nesting.xlsx",
     "está dañado: su XML tiene más de 10000 elementos uno dentro de otro.",
     {}},
    // Of 15 MB of cells, no more is parsed than a sheet's columns take.
    {"million_cells.xlsx", "la hoja tiene más de 16384 columnas.", {Header}, MB},
    {"shared_index_out_of_range.xlsx",
     "está dañado: una celda remite a un texto que no existe.",
     {}},
    {"shared_index_negative.xlsx", "está dañado: una celda remite a un texto que no existe.", {}},
    {"column_past_xfd.xlsx", "la hoja tiene más de 16384 columnas.", {}},
    {"row_past_limit.xlsx", "la hoja tiene más de 1048576 filas.", {}},
    // The relationship leaves no folder of the package.
    {"relation_outside.xlsx", "está dañado: le falta la hoja etc/passwd.", {}},
    {"missing_sheet.xlsx", "está dañado: le falta la hoja xl/worksheets/sheet1.xml.", {}},
    // The workbook part read as a sheet holds no row.
    {"sheet_is_workbook.xlsx", "", {}},
    // A row's number of 256 MB, which expat would hold whole and tokenize again at each block.
    {"long_tag.xlsx",
     "está dañado: su XML tiene una etiqueta o un comentario de más de 1 MB.",
     {},
     2 * MB},
};

class HostileWorkbook : public testing::TestWithParam<THostileCase> {};

TEST_P(HostileWorkbook, IsAnsweredWithinBounds) {
    const THostileCase& c = GetParam();
    TAnswer answer;
    const long long growth = PeakMemoryGrowth(
        [&] { answer = Read(std::string(VESK_BINARY_DIR "/tests/fuzz/hostile/") + c.Name); });
    EXPECT_EQ(answer.Error, c.Error);
    EXPECT_EQ(answer.Rows, c.Rows);
    EXPECT_LE(answer.Parsed, c.MostParsed);
    EXPECT_GE(growth, 0) << "the resident memory cannot be told";
    EXPECT_LT(growth, MostMemory);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileWorkbook, testing::ValuesIn(HostileCases),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
