/*
 * Decodes a byte stream into UTF-8 for a std::streambuf reader. underflow reads 64 KiB blocks into
 * FRaw and first looks for a UTF-16 byte order mark in the first two bytes. Decode then turns the
 * raw bytes into FText and leaves in FRaw any sequence cut off by the block's end. UTF-8 input
 * switches to Windows-1252 for good at the first byte that cannot be UTF-8. Detect runs the same
 * path until the encoding changes or the input ends.
 */
#include "exchange/sheets/TextDecoder.h"

#include "platform/text_encoding.h"

#include <ios>

namespace {

constexpr std::size_t BlockSize = 1 << 16;
constexpr char32_t Replacement = 0xFFFD;

// Appends the UTF-16 code units of raw (two bytes each) to text; gives how many bytes it used,
// leaving an odd byte or a high surrogate at the end for the next block unless the input ended.
std::size_t DecodeUtf16(std::string& text, std::string_view raw, bool bigEndian, bool ended) {
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(raw[i]);
        const auto second = static_cast<unsigned char>(raw[i + 1]);
        // The bytes 0x12 0x34 give 0x1234 big-endian and 0x3412 little-endian.
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    std::size_t i = 0;
    while (i + 2 <= raw.size()) {
        const char32_t code = unit(i);
        if (code < 0xD800 || code > 0xDFFF) {
            AppendUtf8(text, code);
            i += 2;
        } else if (code >= 0xDC00) {
            AppendUtf8(text, Replacement);
            i += 2;
        } else if (i + 4 <= raw.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                AppendUtf8(text, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                i += 4;
            } else {
                AppendUtf8(text, Replacement);
                i += 2;
            }
        } else if (ended) {
            AppendUtf8(text, Replacement);
            i += 2;
        } else {
            // A high surrogate at the block's end waits in FRaw for its low one.
            return i;
        }
    }
    if (ended && i < raw.size()) {
        AppendUtf8(text, Replacement);
        i = raw.size();
    }
    return i;
}

} // namespace

TTextDecoder::TTextDecoder(std::istream& in)
    : FIn(in), FEncoding(TTextEncoding::Utf8), FSniff(true) {}

TTextDecoder::TTextDecoder(std::istream& in, TTextEncoding encoding)
    : FIn(in), FEncoding(encoding), FSniff(false) {}

TTextEncoding TTextDecoder::Detect(std::istream& in) {
    TTextDecoder decoder(in);
    // Each decoded block is dropped so that the next call reads further. The loop stops at the
    // first switch away from UTF-8, whether to UTF-16 or to Windows-1252.
    while (decoder.underflow() != traits_type::eof()) {
        if (decoder.FEncoding != TTextEncoding::Utf8)
            break;
        decoder.setg(nullptr, nullptr, nullptr);
    }
    return decoder.FEncoding;
}

std::streambuf::int_type TTextDecoder::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    FText.clear();
    // Loops because a block can decode to nothing while input remains, as with an odd byte or a
    // cut-off sequence.
    while (FText.empty()) {
        // Bytes that Decode left stay at the front, and the new block is read after them.
        const std::size_t kept = FRaw.size();
        FRaw.resize(kept + BlockSize);
        FIn.read(FRaw.data() + kept, static_cast<std::streamsize>(BlockSize));
        if (FIn.bad())
            throw std::ios_base::failure("read error");
        const auto count = static_cast<std::size_t>(FIn.gcount());
        FRaw.resize(kept + count);
        FConsumed += count;
        const bool ended = count == 0;
        // Waits for two bytes, or the input's end, before deciding; a one-byte input stays UTF-8.
        if (FSniff && (FRaw.size() >= 2 || ended)) {
            FSniff = false;
            if (FRaw.starts_with("\xFF\xFE"))
                FEncoding = TTextEncoding::Utf16LittleEndian;
            else if (FRaw.starts_with("\xFE\xFF"))
                FEncoding = TTextEncoding::Utf16BigEndian;
        }
        if (!FSniff)
            Decode(ended);
        if (ended && FText.empty())
            return traits_type::eof();
    }
    setg(FText.data(), FText.data(), FText.data() + FText.size());
    return traits_type::to_int_type(*gptr());
}

void TTextDecoder::Decode(bool ended) {
    const std::string_view raw = FRaw;
    std::size_t used = raw.size();
    switch (FEncoding) {
    case TTextEncoding::Utf8: {
        bool cutShort = false;
        const std::size_t valid = Utf8ValidPrefix(raw, cutShort);
        FText.append(raw.substr(0, valid));
        // A sequence cut off by the block's end is kept for the next block. Otherwise the first
        // byte that is no UTF-8 turns that byte, the rest of the block and every later block to
        // Windows-1252.
        if (valid == raw.size() || (cutShort && !ended)) {
            used = valid;
            break;
        }
        FEncoding = TTextEncoding::Windows1252;
        AppendWindows1252(FText, raw.substr(valid));
        break;
    }
    case TTextEncoding::Windows1252:
        // A UTF-8 byte order mark of a table that is Windows-1252 after it stays one.
        if (FConsumed == raw.size() && raw.starts_with("\xEF\xBB\xBF")) {
            FText.append(raw.substr(0, 3));
            AppendWindows1252(FText, raw.substr(3));
        } else {
            AppendWindows1252(FText, raw);
        }
        break;
    case TTextEncoding::Utf16LittleEndian:
    case TTextEncoding::Utf16BigEndian:
        used = DecodeUtf16(FText, raw, FEncoding == TTextEncoding::Utf16BigEndian, ended);
        break;
    }
    // Whatever Decode did not use stays in FRaw to start the next block.
    FRaw.erase(0, used);
}
