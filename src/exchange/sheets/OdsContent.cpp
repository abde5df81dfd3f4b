/*
 * Turns the XML of an .ods content into table, row, cell and end events, and hands each to a taker
 * or keeps it in a buffer. Start and End move through three nested states. Outside rows, open
 * element names go to FOuter so Context can rebuild them. Inside a row, only cells matter. Inside
 * a cell, paragraphs, spaces, tabs and line breaks build the text, and comments and nested tables
 * are skipped by counting depth in FSkip. A part parsed on its own is wrapped by Enter, which
 * quietly replays the start tags open before it, and by ParsePart, which checks where the part
 * ended and then quietly closes those tags.
 */
#include "exchange/sheets/OdsContent.h"

#include <algorithm>
#include <charconv>

namespace {

// Elements are matched by these namespace names, not by their prefixes, so a content written with
// other prefixes parses the same.
constexpr std::string_view TableUri = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view OfficeUri = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TextUri = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view CalcUri =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";
// A repetition count is taken up to this, beyond a sheet's rows and columns.
constexpr long MostRepeats = 1L << 24;

// A repetition count: 1 when the attribute is missing or no positive number.
long Repeat(const char* text) {
    if (!text)
        return 1;
    long count = 0;
    const std::string_view value = text;
    // For "3" this gives 3. For "0", "-2", "3x" or "" it gives 1. A value past long's range, or
    // "99999999", gives MostRepeats, 16777216.
    const auto result = std::from_chars(value.data(), value.data() + value.size(), count);
    if (result.ec == std::errc::result_out_of_range)
        return MostRepeats;
    if (result.ptr != value.data() + value.size() || count < 1)
        return 1;
    return std::min(count, MostRepeats);
}

// A namespace name as an attribute's value.
std::string Escaped(std::string_view text) {
    // Escapes only what could end or break a double-quoted value; '>' and the single quote stand
    // in one as they are.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

// Rebuilds each open element's start tag with the xmlns declarations bound at its depth, outermost
// first, so that a fresh parse resolves prefixes as the whole content did. Other attributes are
// left out, since Enter drops these elements' events.
std::string TOdsContext::StartTags() const {
    std::string tags;
    for (std::size_t depth = 0; depth < Names.size(); ++depth) {
        tags += '<' + Names[depth];
        for (const TXmlParser::TBinding& binding : Bindings)
            if (binding.Depth == long(depth))
                tags +=
                    (binding.Prefix.empty() ? std::string(" xmlns") : " xmlns:" + binding.Prefix) +
                    "=\"" + Escaped(binding.Uri) + '"';
        tags += '>';
    }
    return tags;
}

std::string TOdsContext::EndTags() const {
    std::string tags;
    for (auto name = Names.rbegin(); name != Names.rend(); ++name)
        tags += "</" + *name + '>';
    return tags;
}

TOdsContentParser::TOdsContentParser(std::size_t cellBytes, TTake take)
    : FCellBytes(cellBytes), FTake(std::move(take)) {
    // The office and calcext value-type attributes share a local name and are told apart only by
    // namespace.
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

void TOdsContentParser::Enter(const TOdsContext& context) {
    FQuiet = true;
    // Parsed as not final, so the parser stays open for the part that follows.
    Parse(context.StartTags(), false);
    FQuiet = false;
}

bool TOdsContentParser::ParsePart(std::string_view part, const TOdsContext& closing) {
    // With elements still to close, the part is parsed as not final. It passes only if the parsing
    // stopped just past a row's end tag, inside the same elements as closing. Only then are
    // closing's end tags quietly parsed as the final input.
    Parse(part, closing.Names.empty());
    if (!closing.Names.empty()) {
        // The part ends with a row's end tag, parsed, and inside the elements it began in.
        if (LastRowEnd() != Parsed() || Context() != closing)
            return false;
        FQuiet = true;
        Parse(closing.EndTags(), true);
        FQuiet = false;
    }
    return true;
}

TOdsContext TOdsContentParser::Context() const {
    return {FOuter, Bindings()};
}

void TOdsContentParser::Start(int name, const TXmlAttributes& attributes) {
    if (FSkip > 0) {
        // Each nested start deepens FSkip and each end undoes it, so the skip ends with the
        // element that began it.
        ++FSkip;
        return;
    }
    if (FInCell) {
        if (name == Paragraph || name == Heading) {
            // Paragraphs after the first are preceded by a line break, so "a" and "b" give "a\nb".
            if (FParagraphs++ > 0)
                Append("\n");
            ++FInParagraph;
        } else if (FInParagraph == 0) {
            // Comments, and a sheet drawn inside the cell.
            if (name == Annotation || name == Table)
                FSkip = 1;
        } else if (name == Space) {
            // With FCellBytes 10, an 8-byte text and text:c of 5, this appends 5 spaces, giving 13
            // bytes, and Append then cuts the text to 11. The cap bounds even a count of 16777216.
            const long count = Repeat(attributes[SpaceCount]);
            FText.append(std::min<std::size_t>(std::size_t(count), FCellBytes + 1), ' ');
            Append({});
        } else if (name == Tab) {
            Append("\t");
        } else if (name == LineBreak) {
            Append("\n");
        } else if (name == Annotation) {
            FSkip = 1;
        }
        return;
    }
    if (FRowDepth > 0) {
        if (name == TableCell || name == CoveredCell)
            StartCell(attributes);
        return;
    }
    // Rows are not pushed onto FOuter. Their depth is kept so that End can find the row's own end
    // tag among the elements between its cells.
    if (name == Row && FTables > 0) {
        FRowDepth = Depth();
        FColumn = 0;
        Emit(TOdsEvent::TKind::Row, Repeat(attributes[RowsRepeated]));
        Publish();
        return;
    }
    // The name is recorded as written, prefix included, for StartTags to rebuild.
    FOuter.emplace_back(StartedName());
    if (name == Table) {
        ++FTables;
        const char* tableName = attributes[TableName];
        // A table without table:name gets an empty name.
        Emit(TOdsEvent::TKind::Table).Text = tableName ? tableName : "";
        Publish();
    }
}

void TOdsContentParser::StartCell(const TXmlAttributes& attributes) {
    FInCell = true;
    FCellRepeat = Repeat(attributes[ColumnsRepeated]);
    FText.clear();
    FParagraphs = 0;
    FInParagraph = 0;
    FStated.reset();
    FValue = TValue::Text;
    const char* type = attributes[ValueType];
    const char* calcType = attributes[CalcValueType];
    // For an error cell the function returns before string-value is read, so the cell keeps the
    // text of its paragraphs.
    if (calcType && std::string_view(calcType) == "error")
        return;
    if (const char* stated = attributes[StringValue])
        FStated = stated;
    if (!type)
        return;
    const std::string_view kind = type;
    // Percentages and currencies give office:value, the stored number. Without office:value the
    // cell stays text, and string-value or its paragraphs are used.
    if (kind == "float" || kind == "percentage" || kind == "currency") {
        if (const char* value = attributes[ValueAttribute]) {
            FValue = TValue::Number;
            FNumber = value;
        }
    } else if (kind == "boolean") {
        if (const char* value = attributes[BooleanValue]) {
            FValue = TValue::Boolean;
            // "true" gives "1"; anything else, "false" included, gives "0".
            FNumber.assign(1, std::string_view(value) == "true" ? '1' : '0');
        }
    }
}

void TOdsContentParser::EndCell() {
    FInCell = false;
    TOdsEvent& cell = Emit(TOdsEvent::TKind::Cell, FCellRepeat);
    cell.Number = FValue != TValue::Text;
    cell.Column = FColumn;
    // A number or boolean value comes first, then string-value, then the paragraphs.
    cell.Text = cell.Number ? FNumber : FStated ? *FStated : FText;
    // A cell repeated 3 times at column 2 covers columns 2 to 4 and leaves FColumn at 5.
    FColumn += std::size_t(FCellRepeat);
    Publish();
}

void TOdsContentParser::End(int name) {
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
    if (FRowDepth > 0) {
        if (Depth() < FRowDepth) {
            FRowDepth = 0;
            // The offset just past the row's end tag, which ParsePart compares with Parsed.
            FLastRowEnd = TagEnd();
            Emit(TOdsEvent::TKind::RowEnd);
            Publish();
        }
        return;
    }
    if (FOuter.size() > Depth()) {
        FOuter.pop_back();
        if (name == Table) {
            --FTables;
            Emit(TOdsEvent::TKind::TableEnd);
            Publish();
        }
    }
}

TOdsEvent& TOdsContentParser::Emit(TOdsEvent::TKind kind, long repeat) {
    TOdsEvent& event = FEvents.emplace_back();
    event.Kind = kind;
    event.Repeat = repeat;
    return event;
}

// An event of the elements entered or closed around a part is dropped; one given to the taker
// leaves the buffer, and stops the parsing when the taker says so.
void TOdsContentParser::Publish() {
    if (FQuiet) {
        FEvents.pop_back();
    } else if (FTake) {
        // Only the event just emitted is handed over, so each Emit must be followed by one Publish
        // before the next Emit.
        const bool more = FTake(FEvents.back());
        FEvents.pop_back();
        if (!more)
            Stop();
    }
}

void TOdsContentParser::Text(std::string_view text) {
    // Character data outside paragraphs, such as whitespace between cells, is dropped.
    if (FInCell && FInParagraph > 0)
        Append(text);
}

// Keeps a cell's text up to one byte beyond the longest, so that its reader refuses it.
void TOdsContentParser::Append(std::string_view text) {
    if (FText.size() <= FCellBytes)
        FText.append(text.substr(0, FCellBytes + 1 - FText.size()));
    else if (FText.size() > FCellBytes + 1)
        FText.resize(FCellBytes + 1);
}
