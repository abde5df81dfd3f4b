// Arbitrary bytes as a whole workbook file, its zip container and directory included: every text
// read is UTF-8 and every row that reads holds finite reals.

#include "herd_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = AsText(data, size);
    // A file that is no zip is read as a text, which herd_text fuzzes.
    if (!bytes.starts_with("PK"))
        return -1;
    const std::string path = FuzzFolder() + "/lote";
    WriteFuzzFile(path, bytes);
    ReadHerd([&] { return THerdReader(path, '.'); }, 2000);
    return 0;
}
