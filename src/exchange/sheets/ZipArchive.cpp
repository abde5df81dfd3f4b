#include "exchange/sheets/ZipArchive.h"

#include "platform/zip_library.h"

#include <algorithm>

namespace {

// The reason of a libzip error code, as the user can act on it.
std::string Reason(int code) {
    switch (code) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP:
        return "está cifrado con contraseña; guárdelo sin contraseña";
    case ZIP_ER_COMPNOTSUPP:
        return "usa una compresión que no se puede leer";
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
        return "no se puede leer";
    case ZIP_ER_MEMORY:
        return "no cabe en la memoria";
    default:
        return "está dañado";
    }
}

// libzip, loaded at the first workbook; a missing library is a workbook that cannot be read.
const TZipLibrary& Zip() {
    try {
        return ZipLibrary();
    } catch (const EZipLibraryError& failure) {
        throw EWorkbookFileError(std::string("no se puede leer sin la biblioteca libzip (") +
                                 failure.what() + ")");
    }
}

// What an entry may inflate to: at most MostInflated, about three times the sheet of a herd of a
// spreadsheet's 1,048,576 rows; beyond RatioFloor, at most MostRatio times its compressed size,
// since the XML of a sheet packs some tens of times and a zip bomb a thousand.
constexpr std::uint64_t MostInflated = std::uint64_t(1) << 30;
constexpr std::uint64_t RatioFloor = std::uint64_t(256) << 20;
constexpr std::uint64_t MostRatio = 100;

} // namespace

TZipArchive::TZipArchive(const std::string& path) {
    int error = 0;
    FArchive = Zip().zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!FArchive)
        throw EWorkbookFileError(Reason(error));
}

TZipArchive::~TZipArchive() {
    Zip().zip_discard(FArchive);
}

bool TZipArchive::Has(const std::string& name) const {
    return Zip().zip_name_locate(FArchive, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::string TZipArchive::Read(const std::string& name, std::size_t limit) const {
    TEntry entry(*this, name);
    if (entry.Size() > limit)
        throw EWorkbookFileError("está dañado");
    std::string text(static_cast<std::size_t>(entry.Size()), '\0');
    std::size_t count = 0;
    while (count < text.size()) {
        const std::size_t read = entry.Read(text.data() + count, text.size() - count);
        if (read == 0)
            break;
        count += read;
    }
    text.resize(count);
    return text;
}

TZipArchive::TEntry::TEntry(const TZipArchive& owner, const std::string& name) : FName(name) {
    zip* const archive = owner.FArchive;
    const zip_int64_t index = Zip().zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE);
    zip_stat_t stat;
    if (index < 0 || Zip().zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        throw EWorkbookFileError("está dañado");
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw EWorkbookFileError(Reason(ZIP_ER_NOPASSWD));
    FSize = stat.valid & ZIP_STAT_SIZE ? stat.size : 0;
    FMost = stat.valid & ZIP_STAT_COMP_SIZE && stat.comp_size < MostInflated / MostRatio
                ? std::max(RatioFloor, stat.comp_size * MostRatio)
                : MostInflated;
    if (FSize > FMost)
        RefuseInflated();
    FFile = Zip().zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!FFile)
        throw EWorkbookFileError(Reason(Zip().zip_error_code_zip(Zip().zip_get_error(archive))));
}

TZipArchive::TEntry::~TEntry() {
    if (FFile)
        Zip().zip_fclose(FFile);
}

std::size_t TZipArchive::TEntry::Read(char* data, std::size_t size) {
    const zip_int64_t count = Zip().zip_fread(FFile, data, size);
    if (count < 0)
        throw EWorkbookFileError(Reason(Zip().zip_error_code_zip(Zip().zip_file_get_error(FFile))));
    FInflated += std::uint64_t(count);
    if (FInflated > FMost)
        RefuseInflated();
    return static_cast<std::size_t>(count);
}

void TZipArchive::TEntry::RefuseInflated() const {
    throw EWorkbookFileError("su parte " + FName + " se descomprime en más de " +
                             std::to_string(FMost >> 20) +
                             " MB, más de lo que ocupa cualquier lote");
}
