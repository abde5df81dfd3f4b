/*
 * Reads the chosen sheet of an .xlsx package: the package relationships name the workbook part,
 * whose sheet list and relationships pick the first worksheet, or one named "Lote" as Utf8SameText
 * compares it. The shared texts are parsed whole first into one string with each text's end
 * offset, since cells of type "s" refer to them by index. The class then parses the sheet's XML
 * itself: Start, Text and End turn rows and cells into BeginRow, Cell and EndRow calls, and any
 * failure goes to Fail. Names are matched in both the transitional and the strict namespaces.
 */
#include "exchange/sheets/HerdXlsxSource.h"

#include "platform/text_encoding.h"
#include "platform/utf8_text.h"

#include <charconv>

namespace {

// Elements are defined in both the transitional and the strict namespace, so a workbook saved in
// either form is read the same.
constexpr std::string_view MainUri = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view StrictMainUri = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr std::string_view RelationUri =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view StrictRelationUri =
    "http://purl.oclc.org/ooxml/officeDocument/relationships";
constexpr std::string_view PackageRelationUri =
    "http://schemas.openxmlformats.org/package/2006/relationships";
// The workbook and its relationships are read whole; a sheet's list is never this large.
constexpr std::size_t PartBytes = std::size_t(16) << 20;
// The shared texts of a workbook: far beyond those of a herd of a million animals.
constexpr std::size_t SharedBytes = std::size_t(256) << 20;
constexpr std::string_view NotAWorkbook = "no es un libro .xlsx ni .ods";

struct TRelation {
    std::string Id;
    std::string Type;
    std::string Target;
};

// The path of a part that target names, relative to the part at base.
std::string PartPath(std::string_view base, std::string_view target) {
    // With base "xl/workbook.xml" and target "worksheets/sheet1.xml", path starts as "xl/" and
    // ends as "xl/worksheets/sheet1.xml"; a target starting with '/' is taken from the package's
    // root.
    std::string path;
    if (target.starts_with('/'))
        target.remove_prefix(1);
    else
        path = base.substr(0, base.rfind('/') + 1);
    // Using <= lets the last segment, after the last slash, be read; empty and "." segments add
    // nothing.
    for (std::size_t start = 0; start <= target.size();) {
        std::size_t end = target.find('/', start);
        if (end == std::string_view::npos)
            end = target.size();
        const std::string_view segment = target.substr(start, end - start);
        if (segment == "..") {
            // Drops the last directory: from "xl/" the search for '/' before the final slash finds
            // none, so npos + 1 erases from 0, and "../media/x" from base "xl/workbook.xml" gives
            // "media/x".
            if (!path.empty())
                path.erase(path.rfind('/', path.size() - 2) + 1);
        } else if (segment != "." && !segment.empty()) {
            path += segment;
            if (end < target.size())
                path += '/';
        }
        start = end + 1;
    }
    return path;
}

// The relationships part of the part at path.
std::string RelationsPath(const std::string& path) {
    const std::size_t slash = path.rfind('/') + 1;
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a path with no slash gives "_rels/"
    // and its name.
    return path.substr(0, slash) + "_rels/" + path.substr(slash) + ".rels";
}

class TRelations : public TXmlParser {
public:
    std::vector<TRelation> Items;

    TRelations() {
        Define(Relationship, "Relationship", {PackageRelationUri});
        // Attributes list the empty namespace, since unprefixed attributes have none.
        Define(Id, "Id", {""});
        Define(Type, "Type", {""});
        Define(Target, "Target", {""});
        Define(TargetMode, "TargetMode", {""});
    }

    // The target of the first relation of the type (the last segment of its URI), or nothing.
    const TRelation* OfType(std::string_view type) const {
        for (const TRelation& item : Items)
            if (item.Type.ends_with(type) && item.Type[item.Type.size() - type.size() - 1] == '/')
                return &item;
        return nullptr;
    }

protected:
    void Start(int name, const TXmlAttributes& attributes) override {
        if (name != Relationship)
            return;
        const char* id = attributes[Id];
        const char* type = attributes[Type];
        const char* target = attributes[Target];
        const char* mode = attributes[TargetMode];
        // Relations without an id, a type or a target, and external ones, are dropped, so each
        // item kept names a part of the package.
        if (id && type && target && !(mode && std::string_view(mode) == "External"))
            Items.push_back({id, type, target});
    }
    void End(int) override {}

private:
    enum { Relationship = 1, Id, Type, Target, TargetMode };
};

struct TSheetEntry {
    std::string Name;
    std::string Relation;
};

// The sheets of the workbook part, in the workbook's order.
class TWorkbookPart : public TXmlParser {
public:
    bool IsWorkbook = false;
    std::vector<TSheetEntry> Sheets;

    TWorkbookPart() {
        Define(Workbook, "workbook", {MainUri, StrictMainUri});
        Define(Sheet, "sheet", {MainUri, StrictMainUri});
        Define(Name, "name", {""});
        Define(RelationId, "id", {RelationUri, StrictRelationUri});
    }

protected:
    void Start(int name, const TXmlAttributes& attributes) override {
        // The first element seen is the root, and IsWorkbook is true only when it is the workbook
        // element.
        if (!FRootSeen) {
            FRootSeen = true;
            IsWorkbook = name == Workbook;
            return;
        }
        if (name != Sheet)
            return;
        const char* sheetName = attributes[Name];
        const char* relation = attributes[RelationId];
        // A sheet without a name or a relation id is left out.
        if (sheetName && relation)
            Sheets.push_back({sheetName, relation});
    }
    void End(int) override {}

private:
    enum { Workbook = 1, Sheet, Name, RelationId };
    bool FRootSeen = false;
};

// Text of the file format's escapes "_xHHHH_" (a UTF-16 unit each) as the characters they stand
// for, as spreadsheets write control characters such as a carriage return.
std::string Unescaped(std::string text) {
    if (text.find("_x") == std::string::npos)
        return text;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        // Needs "_x", four hex digits parsed in full and a closing '_': "_x000D_" becomes a
        // carriage return and i skips past it; surrogate codes, which UTF-8 cannot hold alone,
        // stay as written.
        if (text.compare(i, 2, "_x") == 0 && i + 7 <= text.size() && text[i + 6] == '_' &&
            std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16).ptr ==
                text.data() + i + 6 &&
            (code < 0xD800 || code > 0xDFFF)) {
            AppendUtf8(plain, code);
            i += 6;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

class TSharedStrings : public TXmlParser {
public:
    TSharedStrings(std::string& texts, std::vector<std::size_t>& ends)
        : FTexts(texts), FEnds(ends) {
        Define(Item, "si", {MainUri, StrictMainUri});
        Define(TextRun, "t", {MainUri, StrictMainUri});
        Define(Phonetic, "rPh", {MainUri, StrictMainUri});
    }

protected:
    void Start(int name, const TXmlAttributes&) override {
        // A new item starts empty; the text of runs inside a phonetic hint is not part of it.
        if (name == Item)
            FCurrent.clear();
        else if (name == TextRun)
            FInText = !FInPhonetic;
        else if (name == Phonetic)
            FInPhonetic = true;
    }
    void End(int name) override {
        if (name == Item) {
            // Texts are stored unescaped, back to back, with each one's end: with ends 3 and 8,
            // text 1 is the five bytes from offset 3.
            FTexts += Unescaped(std::move(FCurrent));
            FEnds.push_back(FTexts.size());
            if (FTexts.size() > SharedBytes)
                Fail("sus textos ocupan más de " + std::to_string(SharedBytes >> 20) + " MB");
        } else if (name == TextRun) {
            FInText = false;
        } else if (name == Phonetic) {
            FInPhonetic = false;
        }
    }
    void Text(std::string_view text) override {
        if (!FInText)
            return;
        FCurrent += text;
        // A cell of 32,767 characters takes at most four times as many UTF-8 bytes, so a text
        // longer than CellBytes has too many characters.
        if (FCurrent.size() > THerdSheetSource::CellBytes)
            Fail("una de sus celdas tiene más de 32767 caracteres, más de lo que cabe en una hoja");
    }

private:
    enum { Item = 1, TextRun, Phonetic };
    std::string& FTexts;
    std::vector<std::size_t>& FEnds;
    std::string FCurrent;
    bool FInText = false;
    bool FInPhonetic = false;
};

// What a cell's type attribute says of its value: numbers and booleans are numbers; formulas'
// texts, errors and dates are texts as they stand.
THerdXlsxSource::TCellType CellType(std::string_view type) {
    if (type == "s")
        return THerdXlsxSource::TCellType::Shared;
    if (type == "inlineStr")
        return THerdXlsxSource::TCellType::Inline;
    // Booleans are numbers, written 1 and 0; the remaining types, such as "str", "e" and "d", are
    // Plain.
    if (type == "n" || type == "b")
        return THerdXlsxSource::TCellType::Number;
    return THerdXlsxSource::TCellType::Plain;
}

// The column of a cell reference ("BC12"), counted from 0, or nothing.
std::optional<std::size_t> ReferenceColumn(std::string_view reference) {
    std::size_t column = 0;
    std::size_t i = 0;
    // "BC12" gives 2 × 26 + 3 = 55, so column 54; at most four letters are read, which keeps the
    // sum small, and a reference without capital letters gives nothing.
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 4; ++i)
        column = column * 26 + std::size_t(reference[i] - 'A' + 1);
    if (i == 0)
        return std::nullopt;
    return column - 1;
}

} // namespace

THerdXlsxSource::THerdXlsxSource(std::unique_ptr<TZipArchive> archive, std::string name,
                                 char decimalSeparator)
    : THerdSheetSource(std::move(name), decimalSeparator), FArchive(std::move(archive)) {
    TRelations package;
    // Each step raises the generic message when the package lacks the part or relation that the
    // next step needs.
    if (!FArchive->Has("_rels/.rels"))
        throw EWorkbookFileError(std::string(NotAWorkbook));
    package.Parse(FArchive->Read("_rels/.rels", PartBytes), true);
    const TRelation* document = package.OfType("officeDocument");
    if (!document)
        throw EWorkbookFileError(std::string(NotAWorkbook));
    const std::string workbookPath = PartPath("", document->Target);
    if (!FArchive->Has(workbookPath))
        throw EWorkbookFileError(std::string(NotAWorkbook));
    TWorkbookPart workbook;
    workbook.Parse(FArchive->Read(workbookPath, PartBytes), true);
    if (!workbook.IsWorkbook)
        throw EWorkbookFileError(std::string(NotAWorkbook));

    TRelations relations;
    if (FArchive->Has(RelationsPath(workbookPath)))
        relations.Parse(FArchive->Read(RelationsPath(workbookPath), PartBytes), true);
    const TRelation* chosen = nullptr;
    for (const TSheetEntry& sheet : workbook.Sheets) {
        for (const TRelation& relation : relations.Items) {
            // Only a worksheet relation counts, so a sheet of another kind whose relation has a
            // different type is passed over.
            if (relation.Id != sheet.Relation || !relation.Type.ends_with("/worksheet"))
                continue;
            // The first worksheet found is kept unless a later one is named "Lote": with sheets
            // "Datos" then "Lote", the second replaces the first and the search stops.
            if (!chosen || Utf8SameText(sheet.Name, "Lote"))
                chosen = &relation;
            break;
        }
        if (chosen && Utf8SameText(sheet.Name, "Lote"))
            break;
    }
    if (!chosen)
        throw EWorkbookFileError("el libro no tiene ninguna hoja");
    const std::string sheetPath = PartPath(workbookPath, chosen->Target);
    if (!FArchive->Has(sheetPath))
        throw EWorkbookFileError("está dañado: le falta la hoja " + sheetPath);

    if (const TRelation* shared = relations.OfType("sharedStrings")) {
        const std::string sharedPath = PartPath(workbookPath, shared->Target);
        if (FArchive->Has(sharedPath)) {
            // Feed parses the entry a piece at a time and returns false once it is done; the empty
            // loop body just keeps it going.
            TZipArchive::TEntry entry(*FArchive, sharedPath);
            TSharedStrings strings(FShared, FSharedEnds);
            while (strings.Feed(entry)) {
            }
        }
    }
    // The sheet is opened last, after the shared texts, which its cells refer to by index.
    FSheet.emplace(*FArchive, sheetPath);
    Define(Row, "row", {MainUri, StrictMainUri});
    Define(SheetCell, "c", {MainUri, StrictMainUri});
    Define(Value, "v", {MainUri, StrictMainUri});
    Define(Inline, "is", {MainUri, StrictMainUri});
    Define(TextRun, "t", {MainUri, StrictMainUri});
    Define(Phonetic, "rPh", {MainUri, StrictMainUri});
    Define(Reference, "r", {""});
    // The type attribute shares the local name "t" with the text run element; the empty namespace
    // keeps them apart.
    Define(Type, "t", {""});
}

void THerdXlsxSource::Start(int name, const TXmlAttributes& attributes) {
    switch (name) {
    case SheetCell: {
        const char* reference = attributes[Reference];
        // A cell without a usable reference keeps FColumn as End left it, one past the previous
        // cell.
        const auto column = reference ? ReferenceColumn(reference) : std::nullopt;
        if (column)
            FColumn = *column;
        const char* type = attributes[Type];
        // A cell without a type attribute is a number.
        FType = !type ? TCellType::Number : CellType(type);
        FValue.clear();
        break;
    }
    case Value:
        FInValue = true;
        break;
    case TextRun:
        FInValue = FInInline && !FInPhonetic;
        break;
    case Inline:
        FInInline = true;
        break;
    case Phonetic:
        FInPhonetic = true;
        break;
    case Row: {
        long row = FRow + 1;
        // A row without a valid positive number follows the previous row: after row 4, an
        // unnumbered row is row 5.
        if (const char* number = attributes[Reference]) {
            const std::string_view text = number;
            long given = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), given).ptr ==
                    text.data() + text.size() &&
                given > 0)
                row = given;
        }
        FRow = row;
        FColumn = 0;
        // Each row is read once, with a repeat of 1, and its cells counted from column 0 until
        // references say otherwise.
        BeginRow(FRow, 1);
        break;
    }
    }
}

void THerdXlsxSource::End(int name) {
    switch (name) {
    case SheetCell:
        EndCell();
        // Moves on so that a next cell without a reference falls in the following column.
        ++FColumn;
        break;
    case Value:
    case TextRun:
        FInValue = false;
        break;
    case Inline:
        FInInline = false;
        break;
    case Phonetic:
        FInPhonetic = false;
        break;
    case Row: {
        const std::string reason = EndRow();
        // A sheet beyond the limits of rows or of kept bytes stops the parse through Fail.
        if (!reason.empty())
            Fail(reason);
        break;
    }
    }
}

void THerdXlsxSource::Text(std::string_view text) {
    if (!FInValue)
        return;
    FValue += text;
    // More than CellBytes bytes means more than 32,767 characters, so CellTextReason always gives
    // a reason here.
    if (FValue.size() > CellBytes)
        Fail(CellTextReason(FColumn, FRow, FValue));
}

void THerdXlsxSource::EndCell() {
    std::string text;
    bool number = false;
    if (FType == TCellType::Shared) {
        // A shared cell without a value adds nothing and is left as an empty cell.
        if (FValue.empty())
            return;
        std::size_t index = 0;
        const auto parsed = std::from_chars(FValue.data(), FValue.data() + FValue.size(), index);
        if (parsed.ptr != FValue.data() + FValue.size() || index >= FSharedEnds.size()) {
            Fail("está dañado: una celda remite a un texto que no existe");
            return;
        }
        // Text index spans from the previous end to its own: with ends 3 and 8, index 0 is bytes 0
        // to 3 and index 1 the five bytes from 3.
        const std::size_t start = index == 0 ? 0 : FSharedEnds[index - 1];
        text = FShared.substr(start, FSharedEnds[index] - start);
    } else if (FType == TCellType::Inline) {
        // Shared texts were unescaped while parsed; inline ones are unescaped here.
        text = Unescaped(std::move(FValue));
    } else {
        // Numbers, and booleans as 1 and 0; texts of formulas, errors and dates as they stand.
        number = FType == TCellType::Number;
        text = std::move(FValue);
    }
    // Cell sets nothing for an empty text, and its reason, such as a column out of order, stops
    // the parse through Fail.
    const std::string reason = Cell(FColumn, text, number);
    if (!reason.empty())
        Fail(reason);
}
