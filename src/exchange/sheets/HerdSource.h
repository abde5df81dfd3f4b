#pragma once

#include "exchange/sheets/Csv.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>

// A herd table that cannot be read as one: empty, unreadable, or a header that is no herd's.
// The message is Spanish and names the table.
class EHerdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the rows of a herd table come from: a CSV text or a sheet of a workbook. Rows are cells
// of UTF-8 text, whatever the file held. Failures raise EHerdError, with the table's name.
class THerdSource {
public:
    virtual ~THerdSource() = default;

    // The separator of the table's cells, detected in the first row of a CSV and used from then
    // on; fallback for a workbook, whose cells need none. Reads ahead without consuming anything.
    virtual char DetectSeparator(char fallback) = 0;
    // Reads the next row into row; false at the end.
    virtual bool Next(TCsvRecord& row) = 0;

    // The rows are a workbook sheet's, numbered as the spreadsheet numbers them, rather than
    // lines of text.
    virtual bool Sheet() const = 0;
    // Some of the text was no UTF-8 and was read as Windows-1252.
    virtual bool Windows1252() const { return false; }
    // How far the reading has come, and of how much; Size is 0 when it is not known.
    virtual std::uint64_t Position() const = 0;
    virtual std::uint64_t Size() const = 0;
};

// The herd table of the file at path, of a format told by its content: a zip container holds a
// workbook (.xlsx or .ods), anything else is CSV, UTF-16 after its byte order mark, UTF-8 when
// every byte of it is and Windows-1252 otherwise. Numbers of a workbook's cells are written with
// decimalSeparator. Raises EHerdError, naming the file, when it cannot be read as a herd table.
std::unique_ptr<THerdSource> OpenHerdSource(const std::string& path, char decimalSeparator);

// The herd table of a stream, read as CSV as it comes (see TTextDecoder); name is how messages
// call it.
std::unique_ptr<THerdSource> StreamHerdSource(std::istream& in, const std::string& name);
