/*
 * Loads XML from a file or a memory buffer into a pugixml tree. Both factories end in Parse, which
 * leaves either a usable tree and an empty error string or an empty tree and a message, so the
 * error string alone decides whether loading worked.
 */
#include "engine/io/XmlDocument.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

XmlDocument XmlDocument::FromFile(const std::string& path) {
    XmlDocument doc;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        doc.error_ = "cannot open " + path;
        return doc;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        doc.error_ = "cannot read " + path;
        return doc;
    }
    doc.Parse(text);
    return doc;
}

XmlDocument XmlDocument::FromMemory(std::string_view text) {
    XmlDocument doc;
    doc.Parse(text);
    return doc;
}

void XmlDocument::Parse(std::string_view text) {
    const pugi::xml_parse_result result = doc_.load_buffer(text.data(), text.size());
    if (result) return;
    // pugixml reports a byte offset; count lines so a translator can find the mistake.
    const size_t offset = std::min(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    error_ = "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) + ": " +
             result.description();
    // A failed parse can leave a partial tree behind; dropping it makes Root() an empty node.
    doc_.reset();
}

}  // namespace engine
