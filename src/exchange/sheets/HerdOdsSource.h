#pragma once

#include "exchange/sheets/HerdSheetSource.h"
#include "exchange/sheets/OdsContent.h"
#include "exchange/sheets/ZipArchive.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rows of an .ods workbook's sheet "Lote", or of its first sheet when none is named so. The
// document holds its sheets one after the other, so the first sheet's rows are kept until the
// end shows that no sheet "Lote" follows, unless a look through the whole content, on a thread of
// its own while the parsing goes on, shows that none can; the rows of "Lote" are handed out as
// they are parsed.
// The content is cut into parts that end between two rows, parsed on other threads while this
// one takes the rows of the parts before (most of a large sheet's reading is the XML's parsing).
// A part is parsed inside the elements that were open where the part before began; one that does
// not end within the same elements, or fails, is parsed again here, with the rest of the content,
// so that messages and results are those of one parse from the start.
class THerdOdsSource : public THerdSheetSource {
public:
    static constexpr std::size_t PartBytes = std::size_t(1) << 20;

    // Opens the document's content, to be cut into parts of at least partBytes; raises
    // EWorkbookFileError.
    THerdOdsSource(std::unique_ptr<TZipArchive> archive, std::string path, char decimalSeparator,
                   std::size_t partBytes = PartBytes);
    ~THerdOdsSource() override;

    std::uint64_t Position() const override { return FPosition; }
    std::uint64_t Size() const override { return FContent->Size(); }
    // How many parts were parsed on other threads and taken.
    std::size_t PartsTakenAhead() const { return FPartsTakenAhead; }

private:
    enum class TMode { Outside, First, Lote };
    // A part of the content and its events, parsed on another thread: none when the part did not
    // end inside the elements it started in, or failed.
    struct TPart {
        std::string Bytes;
        long FirstLine = 1;
        std::future<std::optional<std::vector<TOdsEvent>>> Events;
    };

    bool ReadMore() override;
    bool Ready() const override { return FLote || FEnded || FAlone; }
    // Parses and takes one more piece of the content; false once none is left.
    bool More();
    // Whether the whole content was cut into parts.
    bool Last() const { return FInflated && FCarry.empty(); }
    // Whether a sheet of the content of the workbook at path may be named "Lote"; true when it
    // cannot be read or stop is set.
    static bool LoteMayFollow(const std::string& path, const std::atomic<bool>& stop);

    // Inflates the next part: it ends after a row's end tag at least FPartBytes in, with the
    // content, or where no row's end came within a reach beyond FPartBytes.
    void CutPart(TPart& part);
    // A parser whose events are taken as they come, of a content from its line firstLine on.
    std::unique_ptr<TOdsContentParser> ParserHere(long firstLine);
    // Takes the events of a part in order, as the rows of the chosen sheet; raises the failure.
    void Take(std::vector<TOdsEvent>& events);
    // Takes one event; gives why the sheet fails, or an empty text.
    std::string Take(TOdsEvent& event);
    // Raises the failure of the events taken.
    void RaiseFailure() const;
    bool Counts() const { return FSkipTables == 0 && FMode != TMode::Outside; }

    std::unique_ptr<TZipArchive> FArchive;
    std::optional<TZipArchive::TEntry> FContent;
    std::size_t FPartBytes;
    // Content inflated beyond the last part's end.
    std::string FCarry;
    bool FInflated = false;
    bool FStarted = false;
    long FNextLine = 1;
    std::uint64_t FPosition = 0;
    // The parser of the content here: at the start, and from a part that failed ahead on.
    std::unique_ptr<TOdsContentParser> FHere;
    // The elements open where the next part to take begins.
    TOdsContext FContext;
    std::deque<TPart> FAhead;
    std::size_t FPartsTakenAhead = 0;
    std::string FFailure;

    TMode FMode = TMode::Outside;
    int FTables = 0;
    // The depth inside sheets whose rows are left out.
    int FSkipTables = 0;
    long FRowNumber = 1;
    long FRowRepeat = 1;
    bool FLote = false;
    bool FDone = false;
    bool FEnded = false;
    // No sheet "Lote" follows the first sheet.
    bool FAlone = false;
    std::string FPath;
    // Set to end the look for a sheet "Lote", which outlives it.
    std::atomic<bool> FStopLook = false;
    std::future<bool> FLook;
};
