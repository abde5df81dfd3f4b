/*
 * Implements the streaming CSV reader and the writing helpers. TCsvReader keeps a growable buffer
 * of stream bytes, FPos the next unread byte and FEnd the end of valid data; Fill compacts and
 * refills it, Next walks a four-state machine cell by cell, and DetectSeparator peeks ahead
 * through Fill without moving FPos. The separator is detected and set before records are read, as
 * HerdCsvSource does.
 */
#include "exchange/sheets/Csv.h"

#include <algorithm>
#include <ios>

char DefaultHerdSeparator(char decimalSeparator) {
    // Decimal ',' gives ';', and '.' gives ','.
    return decimalSeparator == ',' ? ';' : ',';
}

bool Blank(std::string_view text) {
    return Trimmed(text).empty();
}

namespace {

// Each Fill asks for at least one 64 KiB block beyond the unread bytes.
constexpr std::size_t BlockSize = 1 << 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TCsvReader::TCsvReader(std::istream& in) : FIn(in), FBuffer(BlockSize, '\0') {}

bool TCsvReader::Fill() {
    // Dropping the consumed prefix keeps the buffer at unread bytes plus a block; FConsumed keeps
    // Position counted from the stream's start.
    FBuffer.erase(0, FPos);
    FConsumed += FPos;
    FEnd -= FPos;
    FPos = 0;
    if (FBuffer.size() < FEnd + BlockSize)
        FBuffer.resize(FEnd + BlockSize);
    FIn.read(FBuffer.data() + FEnd, static_cast<std::streamsize>(FBuffer.size() - FEnd));
    if (FIn.bad())
        throw std::ios_base::failure("read error");
    const auto count = static_cast<std::size_t>(FIn.gcount());
    FEnd += count;
    // The byte order mark is looked for only at the first fill.
    if (!FStarted) {
        FStarted = true;
        if (std::string_view(FBuffer.data(), FEnd).starts_with(ByteOrderMark))
            FPos = ByteOrderMark.size();
    }
    // A fill that brought only a byte order mark returns false, as nothing readable came.
    return count > 0 && FPos < FEnd;
}

char TCsvReader::DetectSeparator(char fallback) {
    static constexpr std::string_view Candidates = ";\t,";
    std::size_t found = Candidates.size();
    bool quoted = false;
    for (std::size_t i = FPos;; ++i) {
        if (i == FEnd) {
            // Fill moves the unread bytes to the front, so the scan's offset from FPos is kept and
            // reapplied.
            const std::size_t ahead = i - FPos;
            if (!Fill())
                break;
            i = FPos + ahead;
        }
        const char c = FBuffer[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '\n' || c == '\r')
                break;
            const std::size_t candidate = Candidates.find(c);
            // Keeps the earliest candidate in the list, not in the line: a header "a,b;c" gives
            // ';'.
            if (candidate < found)
                found = candidate;
        }
    }
    return found < Candidates.size() ? Candidates[found] : fallback;
}

bool TCsvReader::Next(TCsvRecord& record) {
    record.Count = 0;
    record.Unterminated = false;
    if (FPos == FEnd && !Fill())
        return false;
    // The line feed of a CRLF whose carriage return ended the record before.
    if (FAfterReturn && FBuffer[FPos] == '\n') {
        ++FPos;
        FAfterReturn = false;
        if (FPos == FEnd && !Fill())
            return false;
    }
    record.Line = FLine;
    // Stays npos until a quoted cell is followed by other text before its separator.
    std::size_t stray = std::string::npos;
    std::string* cell = &NewCell(record);
    // Plain: an unquoted cell; QuoteSeen: a quote inside a quoted cell, which either closes it or
    // doubles.
    enum class TState { Start, Plain, Quoted, QuoteSeen } state = TState::Start;
    const auto finish = [&] {
        record.StrayText = stray == std::string::npos ? record.Count : stray;
        return true;
    };
    while (FPos < FEnd || Fill()) {
        const char c = FBuffer[FPos++];
        // A line ends in LF, CRLF or a bare CR; the LF of a CRLF starts no line of its own.
        const bool afterReturn = FAfterReturn;
        // Kept across calls, so a CRLF split between two records is handled at the next call's
        // start.
        FAfterReturn = c == '\r';
        switch (state) {
        case TState::Start:
            if (c == '"') {
                state = TState::Quoted;
                break;
            }
            state = TState::Plain;
            [[fallthrough]];
        case TState::Plain:
            if (c == FSeparator) {
                cell = &NewCell(record);
                state = TState::Start;
            } else if (c == '\n' || c == '\r') {
                ++FLine;
                return finish();
            } else {
                // The ordinary bytes up to the next separator or line end go in at once.
                const char* const buffer = FBuffer.data();
                const std::size_t start = FPos - 1;
                std::size_t stop = FPos;
                const char separator = FSeparator;
                // Scans within the buffer only; a cell crossing FEnd is continued on the next loop
                // turn after Fill.
                while (stop < FEnd && buffer[stop] != separator && buffer[stop] != '\n' &&
                       buffer[stop] != '\r')
                    ++stop;
                cell->append(buffer + start, stop - start);
                FPos = stop;
            }
            break;
        case TState::Quoted:
            if (c == '"') {
                state = TState::QuoteSeen;
            } else {
                // Line breaks inside quotes still advance the line count; the LF of a CRLF is not
                // counted twice.
                FLine += c == '\r' || (c == '\n' && !afterReturn);
                cell->push_back(c);
            }
            break;
        case TState::QuoteSeen:
            if (c == '"') {
                cell->push_back('"');
                state = TState::Quoted;
            } else if (c == FSeparator) {
                cell = &NewCell(record);
                state = TState::Start;
            } else if (c == '\n' || c == '\r') {
                ++FLine;
                return finish();
            } else {
                if (stray == std::string::npos) {
                    // Count - 1 is the current cell's index; e.g. "ab"x gives the cell "abx" with
                    // StrayStart 2.
                    stray = record.Count - 1;
                    record.StrayStart = cell->size();
                }
                cell->push_back(c);
                state = TState::Plain;
            }
            break;
        }
    }
    // Input ending inside quotes still returns the partial record, flagged.
    record.Unterminated = state == TState::Quoted;
    return finish();
}

void AppendCsvCell(std::string& out, std::string_view text, char separator) {
    // With ';' the text a"b is written as "a""b".
    const bool plain = std::none_of(text.begin(), text.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\n' || c == '\r';
    });
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
