#include "exchange/sheets/HerdOdsSource.h"

#include "platform/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>

namespace {

constexpr std::string_view TableUri = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view OfficeUri = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TextUri = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view ManifestUri = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
constexpr std::string_view CalcUri =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";
// A repetition count is taken up to this, beyond a sheet's rows and columns.
constexpr long MostRepeats = 1L << 24;
// The manifest is read whole; it lists a few files.
constexpr std::size_t ManifestBytes = std::size_t(4) << 20;

// A repetition count: 1 when the attribute is missing or no positive number.
long Repeat(const char* text) {
    if (!text)
        return 1;
    long count = 0;
    const std::string_view value = text;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), count);
    if (result.ec == std::errc::result_out_of_range)
        return MostRepeats;
    if (result.ptr != value.data() + value.size() || count < 1)
        return 1;
    return std::min(count, MostRepeats);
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
                               char decimalSeparator)
    : THerdSheetSource(path, decimalSeparator), FArchive(std::move(archive)),
      FPath(std::move(path)) {
    if (FArchive->Has("META-INF/manifest.xml")) {
        TManifest manifest;
        manifest.Parse(FArchive->Read("META-INF/manifest.xml", ManifestBytes), true);
        if (manifest.Encrypted)
            throw EWorkbookFileError("está cifrado con contraseña; guárdelo sin contraseña");
    }
    if (!FArchive->Has("content.xml"))
        throw EWorkbookFileError("está dañado: le falta content.xml");
    FContent.emplace(*FArchive, "content.xml");
    Define(Table, "table", {TableUri});
    Define(Row, "table-row", {TableUri});
    Define(TableCell, "table-cell", {TableUri});
    Define(CoveredCell, "covered-table-cell", {TableUri});
    Define(Paragraph, "p", {TextUri});
    Define(Heading, "h", {TextUri});
    Define(Space, "s", {TextUri});
    Define(Tab, "tab", {TextUri});
    Define(LineBreak, "line-break", {TextUri});
    Define(Annotation, "annotation", {OfficeUri});
    Define(TableName, "name", {TableUri});
    Define(RowsRepeated, "number-rows-repeated", {TableUri});
    Define(ColumnsRepeated, "number-columns-repeated", {TableUri});
    Define(ValueType, "value-type", {OfficeUri});
    Define(ValueAttribute, "value", {OfficeUri});
    Define(BooleanValue, "boolean-value", {OfficeUri});
    Define(StringValue, "string-value", {OfficeUri});
    Define(CalcValueType, "value-type", {CalcUri});
    Define(SpaceCount, "c", {TextUri});
}

THerdOdsSource::~THerdOdsSource() {
    FStopLook = true;
}

bool THerdOdsSource::ReadMore() {
    if (FLook.valid() && FLook.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        FAlone = !FLook.get();
    if (Feed(*FContent))
        return true;
    FEnded = true;
    if (FTables == 0)
        throw EWorkbookFileError("el libro no tiene ninguna hoja");
    return false;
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
void THerdOdsSource::Check(const std::string& reason) {
    if (!reason.empty())
        Fail(reason);
}

void THerdOdsSource::Start(int name, const TXmlAttributes& attributes) {
    if (FSkip > 0) {
        ++FSkip;
        return;
    }
    if (FInCell) {
        if (name == Paragraph || name == Heading) {
            if (FParagraphs++ > 0)
                FText += '\n';
            ++FInParagraph;
        } else if (FInParagraph == 0) {
            // Comments, and a sheet drawn inside the cell.
            if (name == Annotation || name == Table)
                FSkip = 1;
        } else if (name == Space) {
            const long count = Repeat(attributes[SpaceCount]);
            FText.append(std::size_t(std::min<long>(count, CellBytes + 1)), ' ');
            Text({});
        } else if (name == Tab) {
            FText += '\t';
        } else if (name == LineBreak) {
            FText += '\n';
        } else if (name == Annotation) {
            FSkip = 1;
        }
        return;
    }
    if (name == Table) {
        ++FTables;
        const char* tableName = attributes[TableName];
        if (tableName && Utf8SameText(tableName, "Lote")) {
            Forget();
            FMode = TMode::Lote;
            FLote = true;
        } else if (FTables == 1) {
            FMode = TMode::First;
            FLook = std::async(std::launch::async, LoteMayFollow, FPath, std::cref(FStopLook));
        } else {
            FSkip = 1;
            return;
        }
        FRowNumber = 1;
    } else if (FMode == TMode::Outside) {
        return;
    } else if (name == Row) {
        FRowRepeat = Repeat(attributes[RowsRepeated]);
        FColumn = 0;
        BeginRow(FRowNumber, FRowRepeat);
    } else if (name == TableCell || name == CoveredCell) {
        StartCell(attributes);
    }
}

void THerdOdsSource::StartCell(const TXmlAttributes& attributes) {
    FInCell = true;
    FCellRepeat = Repeat(attributes[ColumnsRepeated]);
    FText.clear();
    FParagraphs = 0;
    FInParagraph = 0;
    FStated.reset();
    FValue = TValue::Text;
    const char* type = attributes[ValueType];
    const char* calcType = attributes[CalcValueType];
    if (calcType && std::string_view(calcType) == "error")
        return;
    if (const char* stated = attributes[StringValue])
        FStated = stated;
    if (!type)
        return;
    const std::string_view kind = type;
    if (kind == "float" || kind == "percentage" || kind == "currency") {
        if (const char* value = attributes[ValueAttribute]) {
            FValue = TValue::Number;
            FNumber = value;
        }
    } else if (kind == "boolean") {
        if (const char* value = attributes[BooleanValue]) {
            FValue = TValue::Boolean;
            FNumber.assign(1, std::string_view(value) == "true" ? '1' : '0');
        }
    }
}

void THerdOdsSource::EndCell() {
    FInCell = false;
    if (FValue != TValue::Text)
        Check(Cell(FColumn, FNumber, true, FCellRepeat));
    else
        Check(Cell(FColumn, FStated ? *FStated : FText, false, FCellRepeat));
    FColumn += std::size_t(FCellRepeat);
}

void THerdOdsSource::End(int name) {
    if (FSkip > 0) {
        --FSkip;
        return;
    }
    if (FInCell) {
        if (name == TableCell || name == CoveredCell)
            EndCell();
        else if (name == Paragraph || name == Heading)
            --FInParagraph;
        return;
    }
    if (FMode == TMode::Outside)
        return;
    if (name == Row) {
        Check(EndRow());
        FRowNumber += FRowRepeat;
    } else if (name == Table) {
        if (FMode == TMode::Lote)
            Stop();
        FMode = TMode::Outside;
    }
}

void THerdOdsSource::Text(std::string_view text) {
    if (!FInCell || FInParagraph == 0)
        return;
    FText += text;
    if (FText.size() > CellBytes)
        Fail(CellTextReason(FColumn, FRowNumber, FText));
}
