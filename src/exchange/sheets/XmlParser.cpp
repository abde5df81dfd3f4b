#include "exchange/sheets/XmlParser.h"

#include <expat.h>

#include <cstring>

namespace {

constexpr int BlockSize = 1 << 16;
// The elements open at once at the most: a sheet's are some ten, and expat keeps a hundred bytes
// and more for each.
constexpr std::size_t MostDepth = 10000;
// The bytes of a tag, comment or declaration at the most: expat holds one whole, and tokenizes it
// again from its start at each block that does not end it.
constexpr std::uint64_t MostTokenBytes = std::uint64_t(1) << 20;
// The namespace that the prefix "xml" stands for without a declaration.
constexpr std::string_view XmlUri = "http://www.w3.org/XML/1998/namespace";

// The slot of a name in a cache: its length and three of its bytes, which tell apart the few
// names of a sheet.
std::size_t Slot(std::string_view name) {
    std::size_t hash = name.size();
    if (!name.empty()) {
        hash = hash * 131 + static_cast<unsigned char>(name.front());
        hash = hash * 131 + static_cast<unsigned char>(name[name.size() / 2]);
        hash = hash * 131 + static_cast<unsigned char>(name.back());
    }
    return (hash ^ (hash >> 8)) & 255;
}

// The prefix that the attribute declares ("" for the default namespace), or null when it
// declares none.
const char* DeclaredPrefix(const char* attribute) {
    if (attribute[0] != 'x' || std::strncmp(attribute, "xmlns", 5) != 0)
        return nullptr;
    if (attribute[5] == '\0')
        return attribute + 5;
    return attribute[5] == ':' ? attribute + 6 : nullptr;
}

} // namespace

TXmlParser::TXmlParser() : FParser(XML_ParserCreate("UTF-8")) {
    if (!FParser)
        throw EWorkbookFileError("no cabe en la memoria");
    XML_SetUserData(FParser, this);
    XML_SetElementHandler(FParser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(FParser, OnText);
}

TXmlParser::~TXmlParser() {
    XML_ParserFree(FParser);
}

void TXmlParser::Text(std::string_view) {}

void TXmlParser::Define(int id, std::string_view local,
                        std::initializer_list<std::string_view> uris) {
    for (const std::string_view uri : uris)
        FDefined.push_back({std::string(uri), std::string(local), id});
    ClearCaches();
}

void TXmlParser::Raise(bool parsed) {
    if (!FFailure.empty())
        throw EWorkbookFileError(FFailure);
    if (FStopped)
        return;
    if (!parsed)
        throw EWorkbookFileError(
            "está dañado: su XML no es válido en la línea " +
            std::to_string(FFirstLine - 1 + long(XML_GetCurrentLineNumber(FParser))));
    // Outside the handlers, expat's position is the end of the last whole token.
    if (FParsed - std::uint64_t(XML_GetCurrentByteIndex(FParser)) > MostTokenBytes)
        throw EWorkbookFileError(
            "está dañado: su XML tiene una etiqueta o un comentario de más de " +
            std::to_string(MostTokenBytes >> 20) + " MB");
}

void TXmlParser::Parse(std::string_view data, bool final) {
    // Block by block, as Feed parses, so that a long token fails wherever it lies.
    do {
        if (FStopped)
            return;
        const std::string_view block = data.substr(0, BlockSize);
        data.remove_prefix(block.size());
        FParsed += block.size();
        Raise(XML_Parse(FParser, block.data(), static_cast<int>(block.size()),
                        final && data.empty() ? 1 : 0) != XML_STATUS_ERROR);
    } while (!data.empty());
}

bool TXmlParser::Feed(TZipArchive::TEntry& entry) {
    if (FStopped)
        return false;
    // The entry is read straight into the parser's buffer.
    void* const buffer = XML_GetBuffer(FParser, BlockSize);
    if (!buffer)
        throw EWorkbookFileError("no cabe en la memoria");
    const std::size_t count = entry.Read(static_cast<char*>(buffer), BlockSize);
    FParsed += count;
    Raise(XML_ParseBuffer(FParser, static_cast<int>(count), count == 0 ? 1 : 0) !=
          XML_STATUS_ERROR);
    return count > 0 && !FStopped;
}

void TXmlParser::ClearCaches() {
    for (TCache* cache : {&FElements, &FAttributes})
        for (TCached& cached : *cache)
            cached.Name.clear();
}

int TXmlParser::Resolve(std::string_view name, bool element) {
    TCached& cached = (element ? FElements : FAttributes)[Slot(name)];
    if (cached.Name.empty() || cached.Name != name) {
        cached.Name = name;
        cached.Id = ResolveUncached(name, element);
    }
    return cached.Id;
}

int TXmlParser::ResolveUncached(std::string_view name, bool element) const {
    const std::size_t colon = name.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? "" : name.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
    std::string_view uri;
    if (prefix == "xml") {
        uri = XmlUri;
    } else if (element || !prefix.empty()) {
        auto binding = FBindings.rbegin();
        while (binding != FBindings.rend() && binding->Prefix != prefix)
            ++binding;
        if (binding != FBindings.rend())
            uri = binding->Uri;
        else if (!prefix.empty())
            return 0;
    }
    for (const TDefined& defined : FDefined)
        if (defined.Local == local && defined.Uri == uri)
            return defined.Id;
    return 0;
}

std::uint64_t TXmlParser::TagEnd() const {
    return std::uint64_t(XML_GetCurrentByteIndex(FParser) + XML_GetCurrentByteCount(FParser));
}

void TXmlParser::Stop() {
    if (!FStopped) {
        FStopped = true;
        XML_StopParser(FParser, XML_FALSE);
    }
}

void TXmlParser::Fail(std::string reason) {
    if (FFailure.empty())
        FFailure = std::move(reason);
    Stop();
}

void TXmlParser::OnStart(void* self, const char* name, const char** attributes) {
    auto& parser = *static_cast<TXmlParser*>(self);
    if (parser.FStopped)
        return;
    if (parser.FOpen.size() == MostDepth) {
        parser.Fail("está dañado: su XML tiene más de " + std::to_string(MostDepth) +
                    " elementos uno dentro de otro");
        return;
    }
    const long depth = static_cast<long>(parser.FOpen.size());
    bool declares = false;
    for (const char** attribute = attributes; *attribute; attribute += 2) {
        if (const char* prefix = DeclaredPrefix(*attribute)) {
            parser.FBindings.push_back({prefix, attribute[1], depth});
            declares = true;
        }
    }
    if (declares)
        parser.ClearCaches();
    auto& values = parser.FAttributeValues.FItems;
    values.clear();
    for (const char** attribute = attributes; *attribute; attribute += 2) {
        if (declares && DeclaredPrefix(*attribute))
            continue;
        if (const int id = parser.Resolve(*attribute, false))
            values.emplace_back(id, attribute[1]);
    }
    const int id = parser.Resolve(name, true);
    parser.FOpen.push_back(id);
    parser.FStartedName = name;
    parser.Start(id, parser.FAttributeValues);
}

void TXmlParser::OnEnd(void* self, const char*) {
    auto& parser = *static_cast<TXmlParser*>(self);
    if (parser.FStopped)
        return;
    const int id = parser.FOpen.back();
    parser.FOpen.pop_back();
    const long depth = static_cast<long>(parser.FOpen.size());
    if (!parser.FBindings.empty() && parser.FBindings.back().Depth == depth) {
        while (!parser.FBindings.empty() && parser.FBindings.back().Depth == depth)
            parser.FBindings.pop_back();
        parser.ClearCaches();
    }
    parser.End(id);
}

void TXmlParser::OnText(void* self, const char* text, int length) {
    auto& parser = *static_cast<TXmlParser*>(self);
    if (!parser.FStopped)
        parser.Text(std::string_view(text, static_cast<std::size_t>(length)));
}
