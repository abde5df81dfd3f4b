/*
 * Opens a herd table by the first bytes of its file: either zip signature leads to a workbook,
 * whose mimetype entry or parts tell .ods from .xlsx; the compound signature is refused with
 * advice to save the book again; anything else is read as CSV after its encoding is detected and
 * the file rewound. A path that is no regular file is read as CSV as it comes. EWorkbookFileError
 * from the workbook readers becomes EHerdError naming the path.
 */
#include "exchange/sheets/HerdSource.h"

#include "exchange/sheets/HerdCsvSource.h"
#include "exchange/sheets/HerdOdsSource.h"
#include "exchange/sheets/HerdXlsxSource.h"
#include "exchange/sheets/TextDecoder.h"
#include "exchange/sheets/ZipArchive.h"
#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <ios>

namespace {

constexpr std::string_view ZipMagic = "PK\x03\x04";
constexpr std::string_view EmptyZipMagic = "PK\x05\x06";
// The compound file that holds a workbook encrypted with a password, or one of the format
// before .xlsx.
constexpr std::string_view CompoundMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view OpenDocument = "application/vnd.oasis.opendocument.";
constexpr std::string_view Spreadsheet = "application/vnd.oasis.opendocument.spreadsheet";

std::unique_ptr<THerdSource> OpenWorkbook(const std::string& path, char decimalSeparator) {
    try {
        auto archive = std::make_unique<TZipArchive>(path);
        const std::string type = archive->Has("mimetype") ? archive->Read("mimetype", 256) : "";
        // Checked before the wider OpenDocument prefix, which the spreadsheet type also starts
        // with; any type that begins with the spreadsheet type is taken as .ods.
        if (type.starts_with(Spreadsheet))
            return std::make_unique<THerdOdsSource>(std::move(archive), path, decimalSeparator);
        if (type.starts_with(OpenDocument))
            throw EWorkbookFileError("no es un libro .xlsx ni .ods");
        // A package without a mimetype entry is taken as .ods when it has content.xml but lacks
        // the package relationships that .xlsx needs.
        if (archive->Has("content.xml") && !archive->Has("_rels/.rels"))
            return std::make_unique<THerdOdsSource>(std::move(archive), path, decimalSeparator);
        // Any other package is tried as .xlsx, whose constructor raises EWorkbookFileError when it
        // is none.
        return std::make_unique<THerdXlsxSource>(std::move(archive), path, decimalSeparator);
    } catch (const EWorkbookFileError& error) {
        throw EHerdError(path + ": " + error.what() + ".");
    }
}

} // namespace

std::unique_ptr<THerdSource> OpenHerdSource(const std::string& path, char decimalSeparator) {
    auto file = std::make_unique<std::ifstream>();
    std::error_code error;
    // A directory is left unopened, so it fails below as unreadable.
    if (!std::filesystem::is_directory(FilePath(path), error))
        file->open(FilePath(path), std::ios::binary);
    const std::string cannotRead = path + ": no se puede leer.";
    if (!file->is_open())
        throw EHerdError(cannotRead);
    // A pipe cannot be read twice, nor hold a zip container: its text is read as it comes.
    if (!std::filesystem::is_regular_file(FilePath(path), error)) {
        std::istream& in = *file;
        return std::make_unique<THerdCsvSource>(in, std::make_unique<TTextDecoder>(in), path, 0,
                                                std::move(file));
    }
    // Only as many bytes as the longest signature are read; a shorter file keeps the gcount bytes
    // it has, and only a read error, not reaching the end, fails here.
    std::string magic(CompoundMagic.size(), '\0');
    file->read(magic.data(), static_cast<std::streamsize>(magic.size()));
    if (file->bad())
        throw EHerdError(cannotRead);
    magic.resize(static_cast<std::size_t>(file->gcount()));
    if (magic.starts_with(ZipMagic) || magic.starts_with(EmptyZipMagic))
        return OpenWorkbook(path, decimalSeparator);
    if (magic == CompoundMagic)
        throw EHerdError(path + ": es un libro cifrado con contraseña o del formato antiguo .xls; "
                                "guárdelo sin contraseña como .xlsx, .ods o CSV.");
    // The short read may have set eof and fail, which must be cleared before seeking back for
    // detection, and again after it.
    file->clear();
    file->seekg(0);
    TTextEncoding encoding;
    try {
        encoding = TTextDecoder::Detect(*file);
    } catch (const std::ios_base::failure&) {
        throw EHerdError(cannotRead);
    }
    file->clear();
    file->seekg(0);
    if (!*file)
        throw EHerdError(cannotRead);
    // A size that cannot be read is passed on as 0, unknown.
    const std::uintmax_t size = std::filesystem::file_size(FilePath(path), error);
    std::istream& in = *file;
    return std::make_unique<THerdCsvSource>(
        in,
        encoding == TTextEncoding::Utf8 ? nullptr : std::make_unique<TTextDecoder>(in, encoding),
        path, error ? 0 : size, std::move(file));
}

std::unique_ptr<THerdSource> StreamHerdSource(std::istream& in, const std::string& name) {
    // The size is given as 0, unknown, and unlike OpenHerdSource no stream object is passed on
    // with in.
    return std::make_unique<THerdCsvSource>(in, std::make_unique<TTextDecoder>(in), name, 0);
}
