#include "exchange/sheets/HerdOdsSource.h"

#include "platform/utf8_text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view TableUri = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view OfficeUri = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TextUri = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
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

protected:
    void Start(std::string_view name, const char**) override {
        const std::size_t colon = name.rfind(':');
        if (name.substr(colon == std::string_view::npos ? 0 : colon + 1) == "encryption-data")
            Encrypted = true;
    }
    void End(std::string_view) override {}
};

} // namespace

THerdOdsSource::THerdOdsSource(std::unique_ptr<TZipArchive> archive, std::string name,
                               char decimalSeparator)
    : THerdSheetSource(std::move(name), decimalSeparator), FArchive(std::move(archive)) {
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

bool THerdOdsSource::ReadMore() {
    if (Feed(*FContent))
        return true;
    FEnded = true;
    if (FTables == 0)
        throw EWorkbookFileError("el libro no tiene ninguna hoja");
    return false;
}

void THerdOdsSource::Check(const std::string& reason) {
    if (!reason.empty())
        Fail(reason);
}

void THerdOdsSource::Start(std::string_view name, const char** attributes) {
    if (FSkip > 0) {
        ++FSkip;
        return;
    }
    if (!FRootSeen) {
        FRootSeen = true;
        FTable = QualifiedName(TableUri, "table");
        FRow = QualifiedName(TableUri, "table-row");
        FCell = QualifiedName(TableUri, "table-cell");
        FCoveredCell = QualifiedName(TableUri, "covered-table-cell");
        FTableName = QualifiedName(TableUri, "name");
        FRowsRepeated = QualifiedName(TableUri, "number-rows-repeated");
        FColumnsRepeated = QualifiedName(TableUri, "number-columns-repeated");
        FParagraph = QualifiedName(TextUri, "p");
        FHeading = QualifiedName(TextUri, "h");
        FSpace = QualifiedName(TextUri, "s");
        FSpaceCount = QualifiedName(TextUri, "c");
        FTab = QualifiedName(TextUri, "tab");
        FLineBreak = QualifiedName(TextUri, "line-break");
        FAnnotation = QualifiedName(OfficeUri, "annotation");
        FValueType = QualifiedName(OfficeUri, "value-type");
        FValueAttribute = QualifiedName(OfficeUri, "value");
        FBooleanValue = QualifiedName(OfficeUri, "boolean-value");
        FStringValue = QualifiedName(OfficeUri, "string-value");
        FCalcValueType = QualifiedName(CalcUri, "value-type");
        return;
    }
    if (FInCell) {
        if (name == FParagraph || name == FHeading) {
            if (FParagraphs++ > 0)
                FText += '\n';
            ++FInParagraph;
        } else if (FInParagraph == 0) {
            // Comments, and a sheet drawn inside the cell.
            if (name == FAnnotation || name == FTable)
                FSkip = 1;
        } else if (name == FSpace) {
            const long count = Repeat(Attribute(attributes, FSpaceCount));
            FText.append(std::size_t(std::min<long>(count, CellBytes + 1)), ' ');
            Text({});
        } else if (name == FTab) {
            FText += '\t';
        } else if (name == FLineBreak) {
            FText += '\n';
        } else if (name == FAnnotation) {
            FSkip = 1;
        }
        return;
    }
    if (name == FTable) {
        ++FTables;
        const char* tableName = Attribute(attributes, FTableName);
        if (tableName && Utf8SameText(tableName, "Lote")) {
            Forget();
            FMode = TMode::Lote;
            FLote = true;
        } else if (FTables == 1) {
            FMode = TMode::First;
        } else {
            FSkip = 1;
            return;
        }
        FRowNumber = 1;
    } else if (FMode == TMode::Outside) {
        return;
    } else if (name == FRow) {
        FRowRepeat = Repeat(Attribute(attributes, FRowsRepeated));
        FColumn = 0;
        BeginRow(FRowNumber, FRowRepeat);
    } else if (name == FCell || name == FCoveredCell) {
        StartCell(attributes);
    }
}

void THerdOdsSource::StartCell(const char** attributes) {
    FInCell = true;
    FCellRepeat = Repeat(Attribute(attributes, FColumnsRepeated));
    FText.clear();
    FParagraphs = 0;
    FInParagraph = 0;
    FStated.reset();
    FValue = TValue::Text;
    const char* type = Attribute(attributes, FValueType);
    const char* calcType = Attribute(attributes, FCalcValueType);
    if (calcType && std::string_view(calcType) == "error")
        return;
    if (const char* stated = Attribute(attributes, FStringValue))
        FStated = stated;
    if (!type)
        return;
    const std::string_view kind = type;
    if (kind == "float" || kind == "percentage" || kind == "currency") {
        if (const char* value = Attribute(attributes, FValueAttribute)) {
            FValue = TValue::Number;
            FNumber = value;
        }
    } else if (kind == "boolean") {
        if (const char* value = Attribute(attributes, FBooleanValue)) {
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

void THerdOdsSource::End(std::string_view name) {
    if (FSkip > 0) {
        --FSkip;
        return;
    }
    if (FInCell) {
        if (name == FCell || name == FCoveredCell)
            EndCell();
        else if (name == FParagraph || name == FHeading)
            --FInParagraph;
        return;
    }
    if (FMode == TMode::Outside)
        return;
    if (name == FRow) {
        Check(EndRow());
        FRowNumber += FRowRepeat;
    } else if (name == FTable) {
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
