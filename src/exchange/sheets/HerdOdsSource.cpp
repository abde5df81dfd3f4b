#include "exchange/sheets/HerdOdsSource.h"

#include "platform/utf8_text.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr std::string_view ManifestUri = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
// The manifest is read whole; it lists a few files.
constexpr std::size_t ManifestBytes = std::size_t(4) << 20;

// How many parts are parsed ahead at the most.
constexpr std::size_t MostAhead = 3;
// How far beyond a part's least size its end, a row's end, is looked for: far beyond a herd's row.
constexpr std::size_t RowEndReach = std::size_t(4) << 20;

// Whether c may be part of a name's prefix.
bool IsPrefixChar(char c) {
    return std::string_view("<>/'\"=: \t\r\n").find(c) == std::string_view::npos;
}

// The end of the first row end tag, "</table-row>" with any prefix, from from on; npos if none.
std::size_t RowEndAfter(std::string_view bytes, std::size_t from) {
    constexpr std::string_view Local = "table-row>";
    for (std::size_t at = bytes.find(Local, from); at != std::string_view::npos;
         at = bytes.find(Local, at + 1)) {
        std::size_t name = at;
        if (name > 0 && bytes[name - 1] == ':') {
            --name;
            while (name > 0 && IsPrefixChar(bytes[name - 1]))
                --name;
        }
        if (name >= 2 && bytes[name - 1] == '/' && bytes[name - 2] == '<')
            return at + Local.size();
    }
    return std::string_view::npos;
}

// The lines that text ends, as XML counts them: at each line feed, and at each carriage return
// that no line feed follows.
long LineBreaks(std::string_view text) {
    long breaks = 0;
    for (const char end : {'\n', '\r'}) {
        const char* at = text.data();
        const char* const last = text.data() + text.size();
        while ((at = static_cast<const char*>(std::memchr(at, end, std::size_t(last - at))))) {
            ++at;
            breaks += end == '\n' || at == last || *at != '\n';
        }
    }
    return breaks;
}

// The events of a part parsed inside the elements of context, or none.
std::optional<std::vector<TOdsEvent>> ParseAhead(std::string_view bytes, TOdsContext context,
                                                 bool last) {
    try {
        TOdsContentParser parser(THerdSheetSource::CellBytes);
        parser.Enter(context);
        if (parser.ParsePart(bytes, last ? TOdsContext{} : context))
            return std::move(parser.Events());
    } catch (const EWorkbookFileError&) {
    }
    return std::nullopt;
}

// Whether the manifest marks a file of the package as encrypted.
class TManifest : public TXmlParser {
public:
    bool Encrypted = false;

    TManifest() { Define(1, "encryption-data", {ManifestUri}); }

protected:
    void Start(int name, const TXmlAttributes&) override { Encrypted = Encrypted || name == 1; }
    void End(int) override {}
};

} // namespace

THerdOdsSource::THerdOdsSource(std::unique_ptr<TZipArchive> archive, std::string path,
                               char decimalSeparator, std::size_t partBytes)
    : THerdSheetSource(path, decimalSeparator), FArchive(std::move(archive)),
      FPartBytes(std::max<std::size_t>(partBytes, 1)), FPath(std::move(path)) {
    if (FArchive->Has("META-INF/manifest.xml")) {
        TManifest manifest;
        manifest.Parse(FArchive->Read("META-INF/manifest.xml", ManifestBytes), true);
        if (manifest.Encrypted)
            throw EWorkbookFileError("está cifrado con contraseña; guárdelo sin contraseña");
    }
    if (!FArchive->Has("content.xml"))
        throw EWorkbookFileError("está dañado: le falta content.xml");
    FContent.emplace(*FArchive, "content.xml");
}

THerdOdsSource::~THerdOdsSource() {
    FStopLook = true;
}

bool THerdOdsSource::ReadMore() {
    if (FLook.valid() && FLook.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        FAlone = !FLook.get();
    if (!FDone && More() && !FDone)
        return true;
    FEnded = true;
    if (FTables == 0)
        throw EWorkbookFileError("el libro no tiene ninguna hoja");
    return false;
}

bool THerdOdsSource::More() {
    if (FHere) {
        const std::uint64_t before = FHere->Parsed();
        bool more = true;
        if (!FCarry.empty()) {
            const std::string carry = std::move(FCarry);
            FCarry.clear();
            FHere->Parse(carry, FInflated);
            more = !FInflated;
        } else {
            more = FHere->Feed(*FContent);
        }
        FPosition += FHere->Parsed() - before;
        RaiseFailure();
        return more;
    }
    if (!FStarted) {
        // The first part is parsed here: where it ends tells in which elements the rows are.
        FStarted = true;
        TPart first;
        CutPart(first);
        FHere = ParserHere(1);
        const bool last = Last();
        FHere->Parse(first.Bytes, last);
        FPosition += first.Bytes.size();
        RaiseFailure();
        // The parts begin where the parser ended a row, having parsed all it was given; entities
        // that a document type declares would not be known to them.
        if (!last && !FDone && FHere->LastRowEnd() == first.Bytes.size() &&
            first.Bytes.find("<!DOCTYPE") == std::string::npos) {
            FContext = FHere->Context();
            FHere.reset();
        }
        return !last;
    }
    while (FAhead.size() < MostAhead && !Last()) {
        TPart& part = FAhead.emplace_back();
        CutPart(part);
        part.Events = std::async(std::launch::async, ParseAhead, std::string_view(part.Bytes),
                                 FContext, Last());
    }
    if (FAhead.empty())
        return false;
    if (std::optional<std::vector<TOdsEvent>> events = FAhead.front().Events.get()) {
        ++FPartsTakenAhead;
        FPosition += FAhead.front().Bytes.size();
        FAhead.pop_front();
        Take(*events);
        return !FAhead.empty() || !Last();
    }
    // The part did not end where it began, or failed: the rest is parsed here, from it on.
    FHere = ParserHere(FAhead.front().FirstLine);
    FHere->Enter(FContext);
    while (!FAhead.empty() && !FDone) {
        TPart& part = FAhead.front();
        if (part.Events.valid())
            part.Events.wait();
        FHere->Parse(part.Bytes, FAhead.size() == 1 && Last());
        FPosition += part.Bytes.size();
        FAhead.pop_front();
        RaiseFailure();
    }
    return !Last();
}

void THerdOdsSource::CutPart(TPart& part) {
    constexpr std::size_t Block = std::size_t(1) << 16;
    std::string& bytes = part.Bytes;
    bytes = std::move(FCarry);
    FCarry.clear();
    std::size_t searched = 0;
    for (;;) {
        if (bytes.size() >= FPartBytes) {
            const std::size_t end = RowEndAfter(bytes, std::max(searched, FPartBytes));
            if (end != std::string::npos) {
                FCarry.assign(bytes, end);
                bytes.resize(end);
                break;
            }
            // A content with no row's end this far on, which no herd's is, ends the part here
            // and is parsed as it streams in rather than held.
            if (bytes.size() - FPartBytes >= RowEndReach)
                break;
            // A tag cut by the block's end is looked for again.
            searched = bytes.size() - std::min<std::size_t>(bytes.size(), 16);
        }
        if (FInflated)
            break;
        const std::size_t size = bytes.size();
        bytes.resize(size + Block);
        const std::size_t count = FContent->Read(bytes.data() + size, Block);
        bytes.resize(size + count);
        FInflated = count == 0;
    }
    part.FirstLine = FNextLine;
    FNextLine += LineBreaks(bytes);
}

bool THerdOdsSource::LoteMayFollow(const std::string& path, const std::atomic<bool>& stop) {
    // A sheet's name is an attribute's value, which can only be "Lote" where the content spells
    // the four letters, in any case, between two quotes alike, or through a character reference.
    constexpr std::size_t Block = std::size_t(1) << 16;
    constexpr std::size_t Kept = 5;
    try {
        const TZipArchive archive(path);
        TZipArchive::TEntry entry(archive, "content.xml");
        std::string bytes(Block + Kept, '\0');
        std::size_t kept = 0;
        while (!stop) {
            const std::size_t count = entry.Read(bytes.data() + kept, Block);
            if (count == 0)
                return false;
            const std::string_view text(bytes.data(), kept + count);
            if (text.find("&#") != std::string_view::npos)
                return true;
            for (const char quote : {'"', '\''}) {
                for (const char* at = text.data();
                     (at = static_cast<const char*>(
                          std::memchr(at, quote, std::size_t(text.data() + text.size() - at))));
                     ++at) {
                    const std::size_t offset = std::size_t(at - text.data());
                    if (offset + Kept < text.size() && text[offset + Kept] == quote &&
                        Utf8SameText(text.substr(offset + 1, 4), "Lote"))
                        return true;
                }
            }
            kept = std::min(Kept, text.size());
            std::memmove(bytes.data(), text.data() + text.size() - kept, kept);
        }
    } catch (const EWorkbookFileError&) {
    }
    return true;
}
std::unique_ptr<TOdsContentParser> THerdOdsSource::ParserHere(long firstLine) {
    auto parser = std::make_unique<TOdsContentParser>(CellBytes, [this](TOdsEvent& event) {
        FFailure = Take(event);
        return FFailure.empty() && !FDone;
    });
    parser->SetFirstLine(firstLine);
    return parser;
}

void THerdOdsSource::RaiseFailure() const {
    if (!FFailure.empty())
        throw EWorkbookFileError(FFailure);
}

void THerdOdsSource::Take(std::vector<TOdsEvent>& events) {
    for (TOdsEvent& event : events) {
        if (FDone)
            break;
        FFailure = Take(event);
        RaiseFailure();
    }
}

std::string THerdOdsSource::Take(TOdsEvent& event) {
    std::string reason;
    switch (event.Kind) {
    case TOdsEvent::TKind::Table:
        // A table inside "Lote", outside its cells, is none of the sheets: the rows of "Lote"
        // already handed out stand.
        if (FSkipTables > 0 || FMode == TMode::Lote) {
            ++FSkipTables;
        } else if (++FTables, Utf8SameText(event.Text, "Lote")) {
            Forget();
            FMode = TMode::Lote;
            FLote = true;
            FRowNumber = 1;
        } else if (FTables == 1) {
            FMode = TMode::First;
            FLook = std::async(std::launch::async, LoteMayFollow, FPath, std::cref(FStopLook));
            FRowNumber = 1;
        } else {
            FSkipTables = 1;
        }
        break;
    case TOdsEvent::TKind::TableEnd:
        if (FSkipTables > 0) {
            --FSkipTables;
        } else {
            FDone = FMode == TMode::Lote;
            FMode = TMode::Outside;
        }
        break;
    case TOdsEvent::TKind::Row:
        if (Counts()) {
            FRowRepeat = event.Repeat;
            BeginRow(FRowNumber, FRowRepeat);
        }
        break;
    case TOdsEvent::TKind::Cell:
        if (Counts())
            reason = Cell(event.Column, event.Text, event.Number, event.Repeat);
        break;
    case TOdsEvent::TKind::RowEnd:
        if (Counts()) {
            reason = EndRow();
            FRowNumber += FRowRepeat;
        }
        break;
    }
    return reason;
}
