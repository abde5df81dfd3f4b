#pragma once

#include "exchange/sheets/ZipArchive.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct XML_ParserStruct;

// An XML document parsed as it streams in (expat), handing its elements and text to the
// handlers of a subclass. Names are compared as written: QualifiedName() gives the qualified name
// of an element or attribute of a namespace by the prefixes that the document element declares, as
// the producers of workbooks declare them all there; expat's own namespace processing would
// double the time of a large sheet. A handler that finds the content wrong calls Fail; every
// failure raises EWorkbookFileError once the parser returns, since no exception may cross the C
// library.
class TXmlParser {
public:
    TXmlParser();
    virtual ~TXmlParser();
    TXmlParser(const TXmlParser&) = delete;
    TXmlParser& operator=(const TXmlParser&) = delete;

    // Parses a block of the document; final for its last one.
    void Parse(std::string_view data, bool final);
    // Parses the next block of entry; false once the entry ended or a handler called Stop.
    bool Feed(TZipArchive::TEntry& entry);
    // The bytes parsed so far.
    std::uint64_t Parsed() const { return FParsed; }

protected:
    // attributes are pairs of name and value, ending with a null name.
    virtual void Start(std::string_view name, const char** attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text);

    // The qualified name of local in the namespace uri, or of the first of two URIs declared;
    // empty when the document element declares neither.
    std::string QualifiedName(std::string_view uri, std::string_view local,
                              std::string_view otherUri = {}) const;
    // The value of the attribute, or null.
    static const char* Attribute(const char** attributes, std::string_view name);
    // Ends the parsing without a failure.
    void Stop();
    // Ends the parsing with the reason, raised by Parse.
    void Fail(std::string reason);

private:
    static void OnStart(void* self, const char* name, const char** attributes);
    static void OnEnd(void* self, const char* name);
    static void OnText(void* self, const char* text, int length);

    XML_ParserStruct* FParser;
    // Prefix (empty for the default namespace) by namespace URI, from the document element.
    std::map<std::string, std::string, std::less<>> FPrefixes;
    bool FRootSeen = false;
    bool FStopped = false;
    std::string FFailure;
    std::uint64_t FParsed = 0;
    std::string FBlock;
};
