/*
 * Checks TTextDecoder, a stream buffer that reads an input stream and yields UTF-8 whatever
 * encoding the bytes arrive in. UTF-8 passes through unchanged, Windows-1252 bytes are converted,
 * and UTF-16 with a byte order mark is transcoded behind a UTF-8 one. Each case reads everything
 * through an istream, then checks the Windows1252 flag and that every input byte was consumed.
 * Detect over a whole stream, and an encoding given at construction, are tested separately.
 */
#include "exchange/sheets/TextDecoder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace std::string_literals;

struct TDecodeCase {
    const char* Name;
    std::string Bytes;
    std::string Text;
    bool Windows1252;
};

void PrintTo(const TDecodeCase& c, std::ostream* os) {
    *os << c.Name;
}

class DecodeAsItComes : public testing::TestWithParam<TDecodeCase> {};

// Reading through an istream pulls each block the decoder produces until the input ends.
std::string Decoded(TTextDecoder& decoder) {
    std::istream in(&decoder);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_P(DecodeAsItComes, GivesUtf8) {
    const TDecodeCase& c = GetParam();
    std::istringstream in(c.Bytes);
    TTextDecoder decoder(in);
    EXPECT_EQ(Decoded(decoder), c.Text);
    EXPECT_EQ(decoder.Windows1252(), c.Windows1252);
    EXPECT_EQ(decoder.Consumed(), c.Bytes.size());
}

// A block of the decoder holds 65536 bytes: sequences that straddle two blocks stay whole.
const std::string Block(65535, 'a');

// Sequences placed across the first block boundary: Block's 65535 bytes put the UTF-8 pair at
// bytes 65535 and 65536. The BOM plus 65532 zeros put the surrogate pair at bytes 65534 to 65537,
// so the first surrogate ends block one and the second starts block two. Those zeros come out as
// 32766 NUL characters.
const TDecodeCase DecodeCases[] = {
    {"Empty", "", "", false},
    {"Utf8",
     "Pe\xC3\xB1"
     "a\r\n",
     "Peña\r\n", false},
    {"Utf8ByteOrderMarkStays", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx", false},
    {"Windows1252",
     "Pe\xF1"
     "a \xE1 \x80",
     "Peña á €", true},
    {"Windows1252AfterUtf8", "\xC3\xB1;\xF1", "ñ;ñ", true},
    {"Utf8AcrossBlocks", Block + "\xC3\xB1", Block + "ñ", false},
    {"CutShortAtTheEnd", "a\xC3", "aÃ", true},
    {"Utf16LittleEndian", "\xFF\xFEP\0\xF1\0\t\0\n\0"s, "\xEF\xBB\xBFPñ\t\n", false},
    {"Utf16BigEndian", "\xFE\xFF\0P\0\xF1"s, "\xEF\xBB\xBFPñ", false},
    {"Utf16SurrogatePair", "\xFF\xFE\x3D\xD8\x04\xDC"s, "\xEF\xBB\xBF\xF0\x9F\x90\x84", false},
    {"Utf16LoneSurrogates", "\xFF\xFE\x3D\xD8x\0\x04\xDC"s, "\xEF\xBB\xBF\xEF\xBF\xBDx\xEF\xBF\xBD",
     false},
    {"Utf16OddByte", "\xFF\xFEx\0y"s, "\xEF\xBB\xBFx\xEF\xBF\xBD", false},
    {"Utf16PairAcrossBlocks", "\xFF\xFE"s + std::string(65534 - 2, '\0') + "\x3D\xD8\x04\xDC"s,
     "\xEF\xBB\xBF"s + std::string((65534 - 2) / 2, '\0') + "\xF0\x9F\x90\x84", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DecodeAsItComes, testing::ValuesIn(DecodeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two blocks plus one byte is 131071 bytes, so Detect must read past the first two blocks before
// it answers Windows-1252. An empty input counts as UTF-8.
TEST(TextDecoderDetect, TellsTheEncodingOfTheWhole) {
    const struct {
        std::string Bytes;
        TTextEncoding Encoding;
    } cases[] = {
        {"", TTextEncoding::Utf8},
        {Block + "\xC3\xB1", TTextEncoding::Utf8},
        {Block + Block + "\xF1", TTextEncoding::Windows1252},
        {"\xFF\xFE", TTextEncoding::Utf16LittleEndian},
        {"\xFE\xFF\0a"s, TTextEncoding::Utf16BigEndian},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.Bytes);
        EXPECT_EQ(TTextDecoder::Detect(in), c.Encoding) << c.Bytes.size();
    }
}

// A table known to be Windows-1252 is read so from its first byte, its UTF-8 look-alikes too.
TEST(TextDecoderGiven, ReadsTheEncodingGiven) {
    std::istringstream in("\xEF\xBB\xBF\xC3\xB1;\xF1");
    TTextDecoder decoder(in, TTextEncoding::Windows1252);
    EXPECT_EQ(Decoded(decoder), "\xEF\xBB\xBFÃ±;ñ");
    EXPECT_TRUE(decoder.Windows1252());
}

} // namespace
