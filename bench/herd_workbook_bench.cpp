// Reading a herd of 100,000 animals kept as a workbook: the rows through THerdReader in this
// process, and vesk-calc --herd over the whole file with its peak memory.

#include "bench_support.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "platform/program_file.h"
#include "platform/workbook.h"

#include "../tests/zip_file.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr int RowCount = 100000;

// The herd as an .xlsx written by libxlsxwriter and as an .ods whose content is written as
// LibreOffice writes it, its only sheet not named "Lote" (the rows are then kept until the end).
// A child process writes them, so that the memory it takes is not counted in the peak of the
// vesk-calc processes this one starts.
class THerdBooks {
public:
    THerdBooks() {
        if (FFolder.Path().empty())
            return;
        const pid_t child = fork();
        if (child == 0)
            _exit(Write() ? 0 : 1);
        int status = 0;
        FReady = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                 WEXITSTATUS(status) == 0;
    }

    // Empty when the files could not be written.
    std::string Path(const char* extension) const {
        return FReady ? FFolder.Path() + "/lote." + extension : "";
    }

private:
    bool Write() const {
        TWorkbookSheet sheet{"Hoja1", {{"Nombre", ""}}, 0};
        for (const TAnimalInput& key : AnimalInputs)
            sheet.Columns.push_back({std::string(key.Key), ""});
        TWorkbookWriter xlsx(FFolder.Path() + "/lote.xlsx", sheet);
        std::string content =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\""
            "><office:body><office:spreadsheet><table:table table:name=\"Hoja1\">"
            "<table:table-row>" +
            Text("Nombre");
        for (const TAnimalInput& key : AnimalInputs)
            content += Text(std::string(key.Key));
        content += "</table:table-row>";
        std::vector<TWorkbookCell> cells;
        for (int i = 0; i < RowCount; ++i) {
            const TVeskDairy animal = VariedAnimal(i);
            const std::string name = "Vaca " + std::to_string(i);
            cells = {name};
            content += "<table:table-row table:style-name=\"ro1\">" + Text(name);
            for (const TAnimalInput& key : AnimalInputs) {
                const std::string value = ModelKeyText(key, animal, '.');
                cells.emplace_back(std::stod(value));
                content += "<table:table-cell office:value-type=\"float\" office:value=\"" + value +
                           "\" calcext:value-type=\"float\"><text:p>" + value +
                           "</text:p></table:table-cell>";
            }
            content += "</table:table-row>";
            xlsx.AddRow(cells);
        }
        content += "</table:table></office:spreadsheet></office:body></office:document-content>";
        xlsx.Commit();
        return WriteZip(FFolder.Path() + "/lote.ods",
                        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                         {"content.xml", content}});
    }

    static std::string Text(const std::string& text) {
        return "<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\">"
               "<text:p>" +
               text + "</text:p></table:table-cell>";
    }

    TBenchFolder FFolder{"herd_workbook"};
    bool FReady = false;
};

const THerdBooks& Books() {
    static const THerdBooks books;
    return books;
}

// Every row of the workbook through THerdReader: its animals as the pipeline gets them.
void BM_ReadHerdWorkbook(benchmark::State& state, const char* extension) {
    const std::string path = Books().Path(extension);
    if (path.empty()) {
        state.SkipWithError("the workbooks could not be written");
        return;
    }
    for (auto _ : state) {
        THerdReader reader(path, '.');
        THerdRowReader rows(reader, '.', false);
        long animals = 0;
        for (THerdRow row; rows.Next(row);)
            animals += RowError(row).empty();
        if (animals != RowCount)
            state.SkipWithError("not every row read");
    }
    state.counters["rows"] =
        benchmark::Counter(RowCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(BM_ReadHerdWorkbook, xlsx, "xlsx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ReadHerdWorkbook, ods, "ods")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// One vesk-calc process over the workbook, its limits table to /dev/null.
void BM_VeskCalcHerdWorkbook(benchmark::State& state, const char* extension) {
    const std::vector<std::string> arguments = {ProgramDir() + "vesk-calc", "--herd",
                                                Books().Path(extension)};
    long peak = 0;
    if (arguments.back().empty() || RunQuiet(arguments) != 0) {
        state.SkipWithError("vesk-calc failed on the workbook");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunQuiet(arguments, &peak));
    state.counters["rows"] =
        benchmark::Counter(RowCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = double(peak) / 1024;
}
BENCHMARK_CAPTURE(BM_VeskCalcHerdWorkbook, xlsx, "xlsx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_VeskCalcHerdWorkbook, ods, "ods")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
