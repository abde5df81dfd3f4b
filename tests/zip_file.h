/*
 * Lets tests build zip archives by hand, in particular small .xlsx and .ods packages whose XML
 * they choose. XlsxParts and OdsParts wrap a test's sheet or tables XML in the surrounding parts
 * of each package, and WriteZip writes such a list of named parts to disk in the given order. The
 * parts are plain strings inserted unescaped, so whatever the caller passes goes into the package
 * exactly as written.
 */
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

// Writes a zip file at path holding the entries, name and content, in their order, compressed;
// false when it cannot.
inline bool WriteZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // ZIP_TRUNCATE replaces any file already at path instead of adding to it.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, content] : entries) {
        // With 0 as the last argument libzip neither copies nor frees the buffer, so each content
        // must stay alive until zip_close. The entries argument lives that long.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            // zip_discard closes the archive without writing its changes.
            zip_discard(archive);
            return false;
        }
    }
    // libzip writes the archive only here, so an error writing the file surfaces as a failing
    // zip_close.
    return zip_close(archive) == 0;
}

// The parts of an .xlsx package around one worksheet named sheetName, whose XML is sheet; the
// shared texts when sharedStrings is not empty.
inline std::vector<std::pair<std::string, std::string>>
XlsxParts(const std::string& sheet, const std::string& sheetName = "Hoja1",
          const std::string& sharedStrings = "") {
    // The relationships lead from the package to xl/workbook.xml and from there to
    // worksheets/sheet1.xml. The workbook's relationships always name sharedStrings.xml as well,
    // while that part is added only below.
    std::vector<std::pair<std::string, std::string>> parts = {
        {"_rels/.rels",
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook "
                            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "relationships\"><sheets>" +
                                (sheetName.empty() ? std::string()
                                                   : "<sheet name=\"" + sheetName +
                                                         "\" sheetId=\"1\" r:id=\"rId1\"/>") +
                                "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><worksheet "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
             sheet + "</sheetData></worksheet>"},
    };
    // Only text that is not empty adds the shared-strings part.
    if (!sharedStrings.empty())
        parts.emplace_back("xl/sharedStrings.xml",
                           "<?xml version=\"1.0\"?><sst "
                           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                               sharedStrings + "</sst>");
    return parts;
}

// The parts of an .ods package whose spreadsheet holds the given tables' XML.
inline std::vector<std::pair<std::string, std::string>> OdsParts(const std::string& tables) {
    // mimetype is the first entry, as ODF expects, because WriteZip keeps this order. The declared
    // prefixes office, table, text and calcext are the ones the caller's table XML may use.
    return {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"content.xml",
         "<?xml version=\"1.0\"?><office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
         "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
         "<office:body><office:spreadsheet>" +
             tables + "</office:spreadsheet></office:body></office:document-content>"},
    };
}
