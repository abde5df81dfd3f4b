// Arbitrary bytes as the worksheet of an .xlsx package whose other parts are sound, with a few
// shared texts: every text read is UTF-8 and every row that reads holds finite reals.

#include "herd_checks.h"

#include "../zip_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzFolder() + "/lote.xlsx";
    auto parts = XlsxParts("", "Lote",
                           "<si><t>Nombre</t></si><si><t>Peso</t></si><si><r><t>Pe</t>"
                           "</r><r><t>ña_x000D_</t></r></si>");
    for (auto& [name, content] : parts)
        if (name == "xl/worksheets/sheet1.xml")
            content = AsText(data, size);
    Require(WriteZip(path, parts));
    for (const char decimalSeparator : {'.', ','})
        ReadHerd([&] { return THerdReader(path, decimalSeparator); }, 2000);
    return 0;
}
