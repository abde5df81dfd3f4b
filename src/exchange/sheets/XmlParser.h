#pragma once

#include "exchange/sheets/ZipArchive.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XML_ParserStruct;

// The attributes of an element that its parser tells apart, by their ids.
class TXmlAttributes {
public:
    // The value of the attribute, or null.
    const char* operator[](int name) const {
        for (const auto& [id, value] : FItems)
            if (id == name)
                return value;
        return nullptr;
    }

private:
    friend class TXmlParser;
    std::vector<std::pair<int, const char*>> FItems;
};

// An XML document parsed as it streams in (expat), handing its elements and text to the
// handlers of a subclass. Elements and attributes come as the ids that the subclass defined for
// their namespace and local name (0 for any other), whatever prefix the document binds to the
// namespace and on whichever element it declares it. The names are resolved here, through a cache
// of the names as written, since expat's own namespace processing doubles the time of a large
// sheet. A handler that finds the content wrong calls Fail; every failure raises
// EWorkbookFileError once the parser returns, since no exception may cross the C library. Elements
// nested far deeper than a sheet's, and a tag or comment far longer than a sheet's, fail too, since
// expat would hold them in memory.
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

    // A prefix bound by an open element: "" for the default namespace.
    struct TBinding {
        std::string Prefix;
        std::string Uri;
        // The depth of the element that declares it: 0 for the outermost.
        long Depth;

        bool operator==(const TBinding&) const = default;
    };

    // Counts the document's lines from first on, for its messages: the parser was given a part of
    // a document that starts on that line.
    void SetFirstLine(long first) { FFirstLine = first; }

protected:
    // Gives the element or attribute local of any of the namespaces uris the id (above 0). An
    // attribute without a prefix is of no namespace: its uri is empty.
    void Define(int id, std::string_view local, std::initializer_list<std::string_view> uris);

    virtual void Start(int name, const TXmlAttributes& attributes) = 0;
    virtual void End(int name) = 0;
    virtual void Text(std::string_view text);

    // How many elements are open: in Start the started one counts, in End the ended one no longer.
    std::size_t Depth() const { return FOpen.size(); }
    // The name of the element that Start is given, as written.
    std::string_view StartedName() const { return FStartedName; }
    // In a handler, the offset in the document just past the element's tag.
    std::uint64_t TagEnd() const;
    // The prefixes bound by the open elements, outermost first.
    const std::vector<TBinding>& Bindings() const { return FBindings; }

    // Ends the parsing without a failure.
    void Stop();
    // Ends the parsing with the reason, raised by Parse.
    void Fail(std::string reason);

private:
    struct TDefined {
        std::string Uri;
        std::string Local;
        int Id;
    };
    struct TCached {
        std::string Name;
        int Id = 0;
    };
    // Names as written, resolved under the bindings in force; emptied when they change.
    using TCache = std::array<TCached, 256>;

    static void OnStart(void* self, const char* name, const char** attributes);
    static void OnEnd(void* self, const char* name);
    static void OnText(void* self, const char* text, int length);

    // The id of a name as written, of an element or of an attribute.
    int Resolve(std::string_view name, bool element);
    int ResolveUncached(std::string_view name, bool element) const;
    void ClearCaches();
    // Raises the failure of the block just parsed, if any.
    void Raise(bool parsed);

    XML_ParserStruct* FParser;
    std::vector<TDefined> FDefined;
    std::vector<TBinding> FBindings;
    TCache FElements;
    TCache FAttributes;
    // The ids of the open elements, innermost last.
    std::vector<int> FOpen;
    TXmlAttributes FAttributeValues;
    bool FStopped = false;
    std::string FFailure;
    std::uint64_t FParsed = 0;
    long FFirstLine = 1;
    const char* FStartedName = "";
};
