// The .xlsx workbooks of real writers with their parts edited (see workbook_edits.h): the content
// types, the package's relationships, the workbook, its relationships, the shared texts and the
// sheets each take arbitrary bytes. Every text read is UTF-8 and every row that reads holds finite
// reals.

#include "herd_checks.h"
#include "workbook_edits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<TWorkbookEntries> bases = WriterWorkbooks(".xlsx");
    const std::string path = FuzzFolder() + "/lote.xlsx";
    Require(WriteZip(path, EditedWorkbook(bases, AsText(data, size))));
    for (const char decimalSeparator : {'.', ','})
        ReadHerd([&] { return THerdReader(path, decimalSeparator); }, 2000);
    return 0;
}
