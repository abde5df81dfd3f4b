#pragma once

#include "exchange/sheets/HerdSheetSource.h"
#include "exchange/sheets/XmlParser.h"
#include "exchange/sheets/ZipArchive.h"

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

// The rows of an .ods workbook's sheet "Lote", or of its first sheet when none is named so. The
// document holds its sheets one after the other, so the first sheet's rows are kept until the
// end shows that no sheet "Lote" follows, unless a look through the whole content, on a thread of
// its own while the parsing goes on, shows that none can; the rows of "Lote" are handed out as
// they are parsed.
// Cells hold their stored values: numbers (formulas' results too), booleans as 1 and 0, the
// paragraphs of texts joined by line breaks, the shown text of dates and of errors; comments
// are left out.
class THerdOdsSource : public THerdSheetSource, private TXmlParser {
public:
    // Opens the document's content; raises EWorkbookFileError.
    THerdOdsSource(std::unique_ptr<TZipArchive> archive, std::string path, char decimalSeparator);
    ~THerdOdsSource() override;

    std::uint64_t Position() const override { return Parsed(); }
    std::uint64_t Size() const override { return FContent->Size(); }

private:
    enum class TMode { Outside, First, Lote };
    enum class TValue { Text, Number, Boolean };

    bool ReadMore() override;
    bool Ready() const override { return FLote || FEnded || FAlone; }
    // Whether a sheet of the content of the workbook at path may be named "Lote"; true when it
    // cannot be read or stop is set.
    static bool LoteMayFollow(const std::string& path, const std::atomic<bool>& stop);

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

    void Start(int name, const TXmlAttributes& attributes) override;
    void End(int name) override;
    void Text(std::string_view text) override;
    void StartCell(const TXmlAttributes& attributes);
    void EndCell();
    void Check(const std::string& reason);

    std::unique_ptr<TZipArchive> FArchive;
    std::optional<TZipArchive::TEntry> FContent;

    TMode FMode = TMode::Outside;
    int FTables = 0;
    bool FLote = false;
    bool FEnded = false;
    // No sheet "Lote" follows the first sheet.
    bool FAlone = false;
    std::string FPath;
    // Set to end the look for a sheet "Lote", which outlives it.
    std::atomic<bool> FStopLook = false;
    std::future<bool> FLook;
    // The depth inside an element whose content is left out: another sheet, a comment.
    int FSkip = 0;
    long FRowNumber = 1;
    long FRowRepeat = 1;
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
