#pragma once

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>

// The encodings a text table comes in.
enum class TTextEncoding { Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

// A stream buffer that reads a text of another encoding as UTF-8, block by block, so that a table
// of any length takes the same memory. A byte order mark is kept, as U+FEFF in UTF-8, for the
// reader to skip.
class TTextDecoder : public std::streambuf {
public:
    // Reads the text of in as it comes: UTF-16 when it starts with its byte order mark, otherwise
    // UTF-8 up to the first byte that is no UTF-8, and Windows-1252 from there on.
    explicit TTextDecoder(std::istream& in);
    // Reads in as encoding; Utf8 switches to Windows-1252 as above.
    TTextDecoder(std::istream& in, TTextEncoding encoding);

    // Reads in to its end and tells its encoding: UTF-16 by its byte order mark, UTF-8 when every
    // byte is, otherwise Windows-1252. A failure to read raises std::ios_base::failure.
    static TTextEncoding Detect(std::istream& in);

    // Some of the text was read as Windows-1252.
    bool Windows1252() const { return FEncoding == TTextEncoding::Windows1252; }
    // The bytes of the input read so far.
    std::uint64_t Consumed() const { return FConsumed; }

protected:
    int_type underflow() override;

private:
    // Decodes the raw bytes into FText, keeping a sequence cut short by the block's end unless
    // the input has ended.
    void Decode(bool ended);

    std::istream& FIn;
    TTextEncoding FEncoding;
    // The encoding is still to be told by a byte order mark.
    bool FSniff;
    std::string FRaw;
    std::string FText;
    std::uint64_t FConsumed = 0;
};
