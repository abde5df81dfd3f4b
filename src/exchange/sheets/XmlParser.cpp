#include "exchange/sheets/XmlParser.h"

#include <expat.h>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

} // namespace

TXmlParser::TXmlParser() : FParser(XML_ParserCreate("UTF-8")), FBlock(BlockSize, '\0') {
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

void TXmlParser::Parse(std::string_view data, bool final) {
    if (FStopped)
        return;
    FParsed += data.size();
    const XML_Status status =
        XML_Parse(FParser, data.data(), static_cast<int>(data.size()), final ? 1 : 0);
    if (!FFailure.empty())
        throw EWorkbookFileError(FFailure);
    if (status == XML_STATUS_ERROR && !FStopped)
        throw EWorkbookFileError("está dañado: su XML no es válido en la línea " +
                                 std::to_string(XML_GetCurrentLineNumber(FParser)));
}

bool TXmlParser::Feed(TZipArchive::TEntry& entry) {
    if (FStopped)
        return false;
    const std::size_t count = entry.Read(FBlock.data(), FBlock.size());
    Parse(std::string_view(FBlock.data(), count), count == 0);
    return count > 0 && !FStopped;
}

std::string TXmlParser::QualifiedName(std::string_view uri, std::string_view local,
                                      std::string_view otherUri) const {
    auto found = FPrefixes.find(uri);
    if (found == FPrefixes.end() && !otherUri.empty())
        found = FPrefixes.find(otherUri);
    if (found == FPrefixes.end())
        return {};
    return found->second.empty() ? std::string(local) : found->second + ":" + std::string(local);
}

const char* TXmlParser::Attribute(const char** attributes, std::string_view name) {
    for (; *attributes; attributes += 2)
        if (name == *attributes)
            return attributes[1];
    return nullptr;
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
    if (!parser.FRootSeen) {
        parser.FRootSeen = true;
        for (const char** attribute = attributes; *attribute; attribute += 2) {
            const std::string_view attributeName = *attribute;
            if (attributeName == "xmlns")
                parser.FPrefixes.emplace(attribute[1], "");
            else if (attributeName.starts_with("xmlns:"))
                parser.FPrefixes.emplace(attribute[1], attributeName.substr(6));
        }
    }
    parser.Start(name, attributes);
}

void TXmlParser::OnEnd(void* self, const char* name) {
    auto& parser = *static_cast<TXmlParser*>(self);
    if (!parser.FStopped)
        parser.End(name);
}

void TXmlParser::OnText(void* self, const char* text, int length) {
    auto& parser = *static_cast<TXmlParser*>(self);
    if (!parser.FStopped)
        parser.Text(std::string_view(text, static_cast<std::size_t>(length)));
}
