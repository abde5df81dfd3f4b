// The .ods workbooks of real writers with their parts edited (see workbook_edits.h): the mimetype,
// the manifest and the content each take arbitrary bytes. Every text read is UTF-8 and every row
// that reads holds finite reals, however the sheets, repetitions and cells are made; and a content
// parsed in parts, each row's end a part's, reads as the content parsed whole does.

#include "herd_checks.h"
#include "workbook_edits.h"

#include "../ods_parts.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<TWorkbookEntries> bases = WriterWorkbooks(".ods");
    const std::string path = FuzzFolder() + "/lote.ods";
    Require(WriteZip(path, EditedWorkbook(bases, AsText(data, size))));
    for (const char decimalSeparator : {'.', ','})
        ReadHerd([&] { return THerdReader(path, decimalSeparator); }, 2000);
    Require(SameReading(ReadOdsInParts(path, 1),
                        ReadOdsInParts(path, std::numeric_limits<std::size_t>::max())));
    return 0;
}
