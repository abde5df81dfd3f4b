// Arbitrary bytes as a herd table's text, read from a file (its encoding told by the whole of it)
// and as a stream (told as it comes). Every text read is UTF-8; when neither read any of it as
// Windows-1252, both give the same animals.

#include "herd_checks.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr std::size_t Rows = 2000;
    const std::string path = FuzzFolder() + "/lote.csv";
    WriteFuzzFile(path, AsText(data, size));
    for (const char decimalSeparator : {'.', ','}) {
        const TReadHerd file = ReadHerd([&] { return THerdReader(path, decimalSeparator); }, Rows);
        std::istringstream in{std::string(AsText(data, size))};
        const TReadHerd stream =
            ReadHerd([&] { return THerdReader(in, "lote", decimalSeparator); }, Rows);
        if (file.Windows1252 || stream.Windows1252 || file.Refused || stream.Refused)
            continue;
        Require(file.Rows.size() == stream.Rows.size());
        for (std::size_t i = 0; i < file.Rows.size(); ++i)
            Require(file.Rows[i].Line == stream.Rows[i].Line &&
                    file.Rows[i].Name == stream.Rows[i].Name &&
                    RowError(file.Rows[i]) == RowError(stream.Rows[i]));
    }
    return 0;
}
