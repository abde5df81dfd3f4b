#pragma once

#include "exchange/sheets/HerdSheetSource.h"
#include "exchange/sheets/XmlParser.h"
#include "exchange/sheets/ZipArchive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rows of an .xlsx workbook's sheet "Lote", or of its first worksheet when none is named so,
// parsed as they are asked for. Cells hold their stored values: numbers (formulas' results too),
// booleans as 1 and 0, shared and inline texts, error codes as their texts ("#N/A").
class THerdXlsxSource : public THerdSheetSource, private TXmlParser {
public:
    enum class TCellType { Number, Shared, Inline, Plain };

    // Reads the workbook's parts and opens the sheet; raises EWorkbookFileError.
    THerdXlsxSource(std::unique_ptr<TZipArchive> archive, std::string name, char decimalSeparator);

    std::uint64_t Position() const override { return Parsed(); }
    std::uint64_t Size() const override { return FSheet->Size(); }

private:
    bool ReadMore() override { return Feed(*FSheet); }
    bool Ready() const override { return true; }

    enum { Row = 1, SheetCell, Value, Inline, TextRun, Phonetic, Reference, Type };

    void Start(int name, const TXmlAttributes& attributes) override;
    void End(int name) override;
    void Text(std::string_view text) override;
    // Hands the cell just read to the sheet.
    void EndCell();

    std::unique_ptr<TZipArchive> FArchive;
    std::optional<TZipArchive::TEntry> FSheet;
    // The shared texts, one after the other, and where each ends.
    std::string FShared;
    std::vector<std::size_t> FSharedEnds;

    long FRow = 0;
    std::size_t FColumn = 0;
    TCellType FType = TCellType::Number;
    std::string FValue;
    bool FInValue = false;
    bool FInInline = false;
    bool FInPhonetic = false;
};
