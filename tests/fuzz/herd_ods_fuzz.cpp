// Arbitrary bytes as the content of an .ods package: every text read is UTF-8 and every row that
// reads holds finite reals, however the sheets, repetitions and cells are made; and a content
// parsed in parts, each row's end a part's, reads as the content parsed whole does.

#include "herd_checks.h"

#include "../ods_parts.h"
#include "../zip_file.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzFolder() + "/lote.ods";
    Require(WriteZip(path, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                            {"content.xml", std::string(AsText(data, size))}}));
    for (const char decimalSeparator : {'.', ','})
        ReadHerd([&] { return THerdReader(path, decimalSeparator); }, 2000);
    Require(SameReading(ReadOdsInParts(path, 1),
                        ReadOdsInParts(path, std::numeric_limits<std::size_t>::max())));
    return 0;
}
