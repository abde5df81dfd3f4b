#pragma once

#include "exchange/sheets/XmlParser.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an .ods content says of its sheets, in document order: each table's start with its name,
// its rows with their cells, and its end. Whose rows count is decided by whoever takes them.
struct TOdsEvent {
    enum class TKind : unsigned char { Table, TableEnd, Row, RowEnd, Cell };

    TKind Kind = TKind::Cell;
    // A number cell: its stored value, booleans as 1 and 0.
    bool Number = false;
    // How many times a row or a cell repeats.
    long Repeat = 1;
    // A cell's column, counted from 0 in its row.
    std::size_t Column = 0;
    // A table's name, a cell's text or value.
    std::string Text;
};

// The elements open between two rows of a content: their names as written and the prefixes
// they bind, which is what a part of the content needs to be parsed on its own.
struct TOdsContext {
    std::vector<std::string> Names;
    std::vector<TXmlParser::TBinding> Bindings;

    bool operator==(const TOdsContext&) const = default;
    // The start tags of the elements, on one line.
    std::string StartTags() const;
    // Their end tags, innermost first.
    std::string EndTags() const;
};

// Parses an .ods content, or a part of it that starts and ends between rows, into events.
// Cells hold their stored values: numbers (formulas' results too), booleans as 1 and 0, the
// paragraphs of texts joined by line breaks, the shown text of dates and of errors; comments and
// sheets drawn inside cells are left out. A text longer than cellBytes is cut one byte beyond
// them, for its reader to refuse.
class TOdsContentParser : public TXmlParser {
public:
    // Given each event as it is parsed; false ends the parsing.
    using TTake = std::function<bool(TOdsEvent&)>;

    // Without take, the events are kept for Events.
    explicit TOdsContentParser(std::size_t cellBytes, TTake take = {});

    // Starts inside the elements of context, whose own events are not kept.
    void Enter(const TOdsContext& context);
    // Parses a part that ends with a row's end tag and leaves the elements of closing open, and
    // says whether it did; with no elements to close, the content's last part. A failure of the
    // XML is raised.
    bool ParsePart(std::string_view part, const TOdsContext& closing);

    // The events parsed, when no taker takes them.
    std::vector<TOdsEvent>& Events() { return FEvents; }
    // The elements open now; meaningful between rows.
    TOdsContext Context() const;
    // The offset in what was parsed just past the last row's end tag: where the parsing has
    // come when it ends there.
    std::uint64_t LastRowEnd() const { return FLastRowEnd; }

private:
    enum {
        Table = 1,
        Row,
        TableCell,
        CoveredCell,
        Paragraph,
        Heading,
        Space,
        Tab,
        LineBreak,
        Annotation,
        TableName,
        RowsRepeated,
        ColumnsRepeated,
        ValueType,
        ValueAttribute,
        BooleanValue,
        StringValue,
        CalcValueType,
        SpaceCount
    };
    enum class TValue { Text, Number, Boolean };

    void Start(int name, const TXmlAttributes& attributes) override;
    void End(int name) override;
    void Text(std::string_view text) override;
    void StartCell(const TXmlAttributes& attributes);
    void EndCell();
    void Append(std::string_view text);
    TOdsEvent& Emit(TOdsEvent::TKind kind, long repeat = 1);
    void Publish();

    std::size_t FCellBytes;
    TTake FTake;
    std::vector<TOdsEvent> FEvents;
    // Events are dropped: those of the elements entered or closed around a part.
    bool FQuiet = false;
    // The names of the open elements outside rows.
    std::vector<std::string> FOuter;
    // The depth of the open row, 0 when none is.
    std::size_t FRowDepth = 0;
    std::uint64_t FLastRowEnd = 0;
    // How many tables are open outside rows: rows count only inside one.
    int FTables = 0;
    // The depth inside an element whose content is left out: a comment, a sheet in a cell.
    int FSkip = 0;
    std::size_t FColumn = 0;
    bool FInCell = false;
    long FCellRepeat = 1;
    TValue FValue = TValue::Text;
    std::string FNumber;
    std::optional<std::string> FStated;
    std::string FText;
    int FParagraphs = 0;
    int FInParagraph = 0;
};
