// vesk-calc: the report of each animal on standard output, as the window calculates it, the data
// of an animal's curves, its NASEM 2021 requirements or amino acids, or the limits table of a
// herd.

#include "exchange/AminoAcidsCsv.h"
#include "exchange/CurveCsv.h"
#include "exchange/ModelFile.h"
#include "exchange/NASEMCsv.h"
#include "exchange/herd/HerdCsvOutput.h"
#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "exchange/herd/HerdWorkbook.h"
#include "model/AminoAcidsNASEM.h"
#include "model/AnimalInputs.h"
#include "model/InputRules.h"
#include "model/IntakeCurve.h"
#include "model/NASEMTable.h"
#include "model/ReportText.h"
#include "model/UVesk.h"
#include "platform/error_text.h"
#include "platform/files.h"
#include "platform/program_arguments.h"
#include "platform/program_file.h"
#include "platform/regional.h"
#include "platform/standard_streams.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view Usage =
    "Uso: vesk-calc [--raw] [--decimal-separator C] [ARCHIVO...]\n"
    "     vesk-calc --curve [--raw] [--decimal-separator C] [ARCHIVO]\n"
    "     vesk-calc --nasem [--raw] [--decimal-separator C] [ARCHIVO]\n"
    "     vesk-calc --amino-acids [--raw] [--decimal-separator C] [ARCHIVO]\n"
    "     vesk-calc --herd TABLA [--xlsx LIBRO] [--nasem] [--lactation] [--amino-acids]\n"
    "               [--raw] [--decimal-separator C]\n"
    "     vesk-calc --herd-template [--decimal-separator C]\n"
    "     vesk-calc --help | --version\n"
    "Calcula el animal por omisión, o el de cada archivo de modelo ARCHIVO, e imprime los\n"
    "informes uno tras otro, separados por una línea con solo un salto de página.\n"
    "Con --curve imprime en CSV los datos del gráfico del animal a lo largo del eje de su\n"
    "estado: el consumo estimado y el consumo NASEM 2021 en cada punto y, para una vaca, la\n"
    "energía (ENL, Mcal/kg MS) y la proteína metabolizable (PM, % MS) de los requerimientos\n"
    "NASEM 2021 en la materia seca de ese consumo NASEM. Una vaca en producción recorre los\n"
    "días de lactación de 1 a 305, o hasta su día si es posterior, con la leche de cada día\n"
    "según la curva de Wood (forma por número de lactación de Li, Rosa, Reed y Cabrera,\n"
    "J. Dairy Sci. 105:7525, 2022; nivel por su leche en su día); preñada de G días en su\n"
    "día D, el día T lo está de G + T - D días si eso va de 1 a 280, y vacía si no.\n"
    "Con --nasem imprime en CSV los requerimientos NASEM 2021 del animal (energía, proteína\n"
    "metabolizable, calcio, fósforo, magnesio y potasio) por partes, en la ración y frente a\n"
    "las cantidades de Vesk.\n"
    "Con --amino-acids imprime en CSV los aminoácidos esenciales absorbidos NASEM 2021 del\n"
    "animal (histidina, isoleucina, leucina, lisina, metionina, fenilalanina, treonina,\n"
    "triptófano y valina) por partes, y su total en % de la proteína metabolizable.\n"
    "Con --herd calcula cada animal de la tabla de lote TABLA (CSV, .xlsx u .ods; \"-\" lee\n"
    "un CSV de la entrada estándar) y escribe una fila de límites por animal, en CSV en la\n"
    "salida estándar o, con --xlsx, en la hoja \"Lote\" del libro LIBRO; con --nasem, con\n"
    "las concentraciones de los requerimientos NASEM 2021 delante de \"Aviso\"; con\n"
    "--lactation, después de ellas, la leche a 305 días, el pico de leche y su día de cada\n"
    "vaca en producción según la curva de Wood, y con --amino-acids, al final, la lisina, la\n"
    "metionina y la histidina NASEM 2021 (g/día). \"Aviso\" dice además cada valor que las\n"
    "entradas de la ventana limitan (\"Peso: 1200 → 1000\").\n"
    "  --raw                    calcula los valores tal como están, sin pasarlos por las\n"
    "                           entradas de la ventana (límites y decimales)\n"
    "  --decimal-separator C    separador decimal C en lugar del de la configuración regional\n"
    "  --xlsx LIBRO             escribe la tabla de límites en el libro .xlsx LIBRO, entero\n"
    "                           o nada\n"
    "  --herd-template          imprime una tabla de lote con el animal por omisión\n"
    "  --help                   muestra esta ayuda y termina\n"
    "  --version                muestra la versión y termina\n";

struct TOptions {
    bool Raw = false;
    std::optional<char> DecimalSeparator;
    std::vector<std::string> Files;
    std::optional<std::string> Herd;
    std::optional<std::string> Xlsx;
    bool HerdTemplate = false;
    bool Curve = false;
    bool Nasem = false;
    bool Lactation = false;
    bool AminoAcids = false;
    // The text of --help or --version, printed in place of any calculation.
    std::optional<std::string> Information;
};

// One printable ASCII character that cannot be read as part of a number otherwise.
bool IsSeparator(std::string_view text) {
    if (text.size() != 1) {
        return false;
    }
    const char c = text[0];
    return c > ' ' && c < 0x7F && (c < '0' || c > '9') && c != '+' && c != '-' && c != 'e' &&
           c != 'E';
}

// Model files, a curve, the requirements, the amino acids, a herd and the template each take their
// own arguments; the requirements and the amino acids go with a herd too, adding their columns,
// the lactation only with a herd; a workbook never goes to standard output.
bool Consistent(const TOptions& options) {
    if (options.Lactation && !options.Herd) {
        return false;
    }
    if (options.Herd && !options.Curve && !options.HerdTemplate) {
        return options.Files.empty() && options.Xlsx != "-";
    }
    if (options.Curve || options.Nasem || options.AminoAcids) {
        return options.Curve + options.Nasem + options.AminoAcids == 1 && !options.HerdTemplate &&
               !options.Herd && !options.Xlsx && options.Files.size() <= 1;
    }
    if (options.HerdTemplate) {
        return !options.Herd && !options.Xlsx && !options.Raw && options.Files.empty();
    }
    return !options.Herd && !options.Xlsx;
}

std::optional<TOptions> ParseArguments(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--raw") {
            options.Raw = true;
        } else if (argument == "--decimal-separator") {
            if (i + 1 >= argc || !IsSeparator(argv[i + 1])) {
                return std::nullopt;
            }
            options.DecimalSeparator = argv[++i][0];
        } else if (argument == "--herd" || argument == "--xlsx") {
            std::optional<std::string>& value = argument == "--herd" ? options.Herd : options.Xlsx;
            if (i + 1 >= argc || value) {
                return std::nullopt;
            }
            value = argv[++i];
        } else if (argument == "--herd-template") {
            options.HerdTemplate = true;
        } else if (argument == "--curve") {
            options.Curve = true;
        } else if (argument == "--nasem") {
            options.Nasem = true;
        } else if (argument == "--lactation") {
            options.Lactation = true;
        } else if (argument == "--amino-acids") {
            options.AminoAcids = true;
        } else if (argument == "--help" || argument == "--version") {
            // Answered as soon as it is met, whatever follows it.
            options.Information = argument == "--help"
                                      ? std::string(Usage)
                                      : std::string("vesk-calc " VESK_VERSION "\n");
            return options;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return std::nullopt;
        } else {
            options.Files.emplace_back(argument);
        }
    }
    if (!Consistent(options)) {
        return std::nullopt;
    }
    return options;
}

// The animal of the model file (or the default animal when file is null) in a copy of named,
// which holds the records of the names file; through the window's inputs unless raw.
TVeskDairy Animal(const TVeskDairy& named, const TOptions& options, const std::string* file,
                  char decimalSeparator) {
    TVeskDairy model = named;
    if (file) {
        // The window loads a missing file as all defaults; on the command line a mistyped name
        // would then go unnoticed, so a file that cannot be read is an error here.
        std::error_code error;
        if (!std::filesystem::is_regular_file(FilePath(*file), error) ||
            !std::ifstream(FilePath(*file))) {
            throw std::runtime_error("No se puede leer el archivo de modelo " + *file);
        }
        LoadModel(*file, model, decimalSeparator);
    } else {
        SetDefaultAnimal(model);
    }
    if (!options.Raw) {
        ApplyInputRules(model);
    }
    return model;
}

// The report text of the model file, or of the default animal when file is null.
std::string Report(const TVeskDairy& named, const TOptions& options, const std::string* file,
                   char decimalSeparator) {
    TVeskDairy model = Animal(named, options, file, decimalSeparator);
    model.Calculate();
    std::string text;
    for (const std::string& line : ReportLines(model, decimalSeparator)) {
        text += line;
        text += '\n';
    }
    return text;
}

// Writes text to standard output; false when the output cannot take it.
bool Put(const std::string& text) {
    return static_cast<bool>(
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size())).flush());
}

constexpr const char* OutputFailure = "No se puede escribir en la salida estándar.\n";

// Writes text to standard output, or says why it cannot.
bool Write(const std::string& text) {
    if (!Put(text)) {
        std::cerr << OutputFailure;
        return false;
    }
    return true;
}

// One report of the default animal or of one file; a failure prints no half report.
int OneReport(const TVeskDairy& named, const TOptions& options, char decimalSeparator) {
    std::string text;
    try {
        text = Report(named, options, options.Files.empty() ? nullptr : &options.Files[0],
                      decimalSeparator);
    } catch (const std::exception& error) {
        std::cerr << ErrorReportText(error.what()) << '\n';
        return 1;
    }
    return Write(text) ? 0 : 1;
}

// The reports of every file in order, each after a form feed line but the first. A file that
// fails leaves its report empty, so the n-th report still belongs to the n-th file, and prints
// its message, after its name, on standard error; the others are still written.
int ManyReports(const TVeskDairy& named, const TOptions& options, char decimalSeparator) {
    constexpr std::size_t FlushSize = 1 << 16;
    std::string text;
    int exitCode = 0;
    for (std::size_t i = 0; i < options.Files.size(); ++i) {
        if (i > 0) {
            text += "\f\n";
        }
        try {
            text += Report(named, options, &options.Files[i], decimalSeparator);
        } catch (const std::exception& error) {
            std::cerr << options.Files[i] << ": " << ErrorReportText(error.what()) << '\n';
            exitCode = 1;
        }
        if (text.size() >= FlushSize) {
            if (!Write(text)) {
                return 1;
            }
            text.clear();
        }
    }
    return Write(text) ? exitCode : 1;
}

// The curves of the animal of --curve; a state without formulas has no chart.
int Curve(const TVeskDairy& named, const TOptions& options, char decimalSeparator) {
    std::string text;
    try {
        const TVeskDairy model = Animal(
            named, options, options.Files.empty() ? nullptr : &options.Files[0], decimalSeparator);
        const std::optional<TIntakeCurve> curve = IntakeCurve(model);
        if (!curve) {
            throw std::runtime_error("El estado productivo " + std::to_string(model.Tipo) +
                                     " no tiene gráfico");
        }
        text = CurveCsv(*curve, decimalSeparator);
    } catch (const std::exception& error) {
        std::cerr << ErrorReportText(error.what()) << '\n';
        return 1;
    }
    return Write(text) ? 0 : 1;
}

// The NASEM 2021 requirements of model's animal beside Vesk's amounts, as CSV.
std::optional<std::string> RequirementsCsv(const TVeskDairy& model, char decimalSeparator) {
    const std::optional<TNASEMTable> table = NASEMTable(model);
    if (!table) {
        return std::nullopt;
    }
    return NASEMCsv(*table, decimalSeparator);
}

// The NASEM 2021 amino acids of model's animal, as CSV.
std::optional<std::string> AminoAcidsCsvOf(const TVeskDairy& model, char decimalSeparator) {
    const std::optional<TAminoAcidsNASEM> amino = EstimateAminoAcidsNASEM(model);
    if (!amino) {
        return std::nullopt;
    }
    return AminoAcidsCsv(*amino, decimalSeparator);
}

// The table that csv makes of the animal of --nasem or --amino-acids: none for a state without
// the NASEM 2021 equations or an animal outside them.
int NASEMOutput(const TVeskDairy& named, const TOptions& options, char decimalSeparator,
                std::optional<std::string> (*csv)(const TVeskDairy&, char)) {
    std::string text;
    try {
        const TVeskDairy model = Animal(
            named, options, options.Files.empty() ? nullptr : &options.Files[0], decimalSeparator);
        if (model.Tipo > tpVaquilla) {
            throw std::runtime_error("El estado productivo " + std::to_string(model.Tipo) +
                                     " no tiene requerimientos NASEM 2021");
        }
        const std::optional<std::string> table = csv(model, decimalSeparator);
        if (!table) {
            throw std::runtime_error(std::string(NASEMOutsideDomain));
        }
        text = *table;
    } catch (const std::exception& error) {
        std::cerr << ErrorReportText(error.what()) << '\n';
        return 1;
    }
    return Write(text) ? 0 : 1;
}

// The sets of columns of a herd's limits table that the options ask for.
THerdColumnSets Sets(const TOptions& options) {
    return SetIf(options.Nasem, hsNASEM) | SetIf(options.Lactation, hsLactation) |
           SetIf(options.AminoAcids, hsAminoAcids);
}

// The limits table into the workbook of --xlsx, whole or not at all.
int HerdToWorkbook(THerdRowReader& rows, const TVeskDairy& named, const TOptions& options) {
    try {
        THerdWorkbook book(*options.Xlsx, HerdTitles(named), HerdColumnOrder(Sets(options)));
        const THerdRun run = RunHerd(rows, book, {options.Raw, Sets(options)});
        book.Commit();
        return run.Failed > 0 ? 1 : 0;
    } catch (const EWorkbookError& error) {
        std::cerr << "No se puede escribir el libro " << *options.Xlsx << ": "
                  << ErrorReportText(error.what()) << '\n';
        return 2;
    }
}

// The limits table as CSV on standard output.
int HerdToCsv(THerdReader& reader, THerdRowReader& rows, const TVeskDairy& named,
              const TOptions& options, char decimalSeparator) {
    THerdCsvOutput csv(HerdTitles(named), HerdColumnOrder(Sets(options)), reader.Separator(),
                       decimalSeparator, Put);
    const THerdRun run = RunHerd(rows, csv, {options.Raw, Sets(options)});
    if (!run.Complete) {
        std::cerr << OutputFailure;
        return 2;
    }
    return run.Failed > 0 ? 1 : 0;
}

// Reads the herd table of --herd and writes its limits table.
int Herd(const TVeskDairy& named, const TOptions& options, char decimalSeparator) {
    try {
        const std::unique_ptr<THerdReader> reader =
            *options.Herd == "-"
                ? std::make_unique<THerdReader>(std::cin, "entrada estándar", decimalSeparator)
                : std::make_unique<THerdReader>(*options.Herd, decimalSeparator);
        std::string ignored;
        for (const std::string& column : reader->IgnoredColumns()) {
            ignored += (ignored.empty() ? "" : ", ") + (column.empty() ? "(sin título)" : column);
        }
        if (!ignored.empty()) {
            std::cerr << "Columnas que no se usan: " << ignored << ".\n";
        }
        THerdRowReader rows(*reader, decimalSeparator, false);
        const int exitCode = options.Xlsx
                                 ? HerdToWorkbook(rows, named, options)
                                 : HerdToCsv(*reader, rows, named, options, decimalSeparator);
        if (reader->Windows1252()) {
            std::cerr << HerdWindows1252Note << '\n';
        }
        if (const std::optional<char> separator = rows.OtherDecimalSeparator()) {
            std::cerr << HerdDecimalSeparatorNote(*separator) << '\n';
        }
        return exitCode;
    } catch (const EHerdError& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    PrepareStandardStreams();
    TProgramArguments arguments(argc, argv);
    const std::optional<TOptions> options = ParseArguments(arguments.Count(), arguments.Values());
    if (!options) {
        std::cerr << Usage;
        return 2;
    }
    if (options->Information) {
        if (!Put(*options->Information)) {
            std::cerr << OutputFailure;
            return 2;
        }
        return 0;
    }
    if (options->DecimalSeparator) {
        TRegional regional = Regional();
        regional.DecimalSeparator = *options->DecimalSeparator;
        SetRegional(regional);
    }
    const char decimalSeparator = Regional().DecimalSeparator;
    if (options->HerdTemplate) {
        if (!Put(HerdTemplate(decimalSeparator))) {
            std::cerr << OutputFailure;
            return 2;
        }
        return 0;
    }
    // The names file is read once; every report starts from a copy of its records.
    const TVeskDairy named(ProgramFile());
    if (options->Herd) {
        return Herd(named, *options, decimalSeparator);
    }
    if (options->Curve) {
        return Curve(named, *options, decimalSeparator);
    }
    if (options->Nasem) {
        return NASEMOutput(named, *options, decimalSeparator, RequirementsCsv);
    }
    if (options->AminoAcids) {
        return NASEMOutput(named, *options, decimalSeparator, AminoAcidsCsvOf);
    }
    return options->Files.size() > 1 ? ManyReports(named, *options, decimalSeparator)
                                     : OneReport(named, *options, decimalSeparator);
}
