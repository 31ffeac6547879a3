#pragma once
// A parsed XML document with a readable error, over pugixml. Callers walk the tree with pugixml's
// own node API; this only adds loading from a file or memory and a message that names the line.
#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

class XmlDocument {
public:
    static XmlDocument FromFile(const std::string& path);
    static XmlDocument FromMemory(std::string_view text);

    bool Ok() const { return error_.empty(); }
    // "line L, column C: what went wrong" (or why the file could not be read); empty when Ok.
    const std::string& Error() const { return error_; }
    // The document element; an empty node when loading failed.
    pugi::xml_node Root() const { return doc_.document_element(); }
    const pugi::xml_document& Document() const { return doc_; }

private:
    void Parse(std::string_view text);
    pugi::xml_document doc_;
    std::string error_;
};

}  // namespace engine
