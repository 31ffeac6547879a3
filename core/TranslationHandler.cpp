/*
 * Fills one shared table of texts from XML files and answers lookups from it. SetLanguage
 * normalises and checks the code, empties the table and has LoadLines fill it again, while
 * AppendLanguageFile adds to the table without clearing it. Translate and TranslateRichText go
 * through the single handler, and its first use loads the system language. A resource folder
 * therefore has to be set before that first use to count for the first load.
 */
#include "core/TranslationHandler.h"

#include <pugixml.hpp>

#include <exception>
#include <regex>
#include <system_error>
#include <vector>

#include "engine/io/XmlDocument.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLanguage.h"

#ifndef VELMORA_ASSET_DIR
#define VELMORA_ASSET_DIR "assets"
#endif

namespace velmora {
namespace {

// The function-local static is built on first use, so the folder can be set before the handler
// exists, whatever the initialisation order of other globals.
std::filesystem::path& ResourceFolderStorage() {
    static std::filesystem::path folder = VELMORA_ASSET_DIR;
    return folder;
}

// Only plain codes such as "en" or "pt_br" may become part of a resource path.
bool IsUsableCode(const std::string& code) {
    // Expects a code that went through NormaliseCode: a capital or a "-" would be refused here, as
    // are dots and slashes.
    if (code.empty()) return false;
    for (char c : code) {
        // Region codes carry digits ("es_419"); nothing else may reach the file path.
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

std::filesystem::path ResourcePath(const std::string& code) {
    return ResourceFolderStorage() / "language" / (code + ".xml");
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing, so a path that cannot be queried
    // counts as a missing file.
    return std::filesystem::is_regular_file(path, ec);
}

// All text below a node, as a text editor would show it between the tags.
void AppendText(const pugi::xml_node& node, std::string& out) {
    // Nested elements give their text but not their tags: "a", an element holding "b", then "c"
    // yields "abc". Comments in the XML add nothing.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

// Every "line" element below node, in document order.
void CollectLines(const pugi::xml_node& node, std::vector<pugi::xml_node>& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "line") out.push_back(child);
        // Descends into line elements too, so a line nested in another is collected after it,
        // while its text also counts toward the outer one.
        CollectLines(child, out);
    }
}

}  // namespace

TranslationHandler& TranslationHandler::getInstance() {
    static TranslationHandler activeHandler;
    return activeHandler;
}

TranslationHandler::TranslationHandler() {
    // This runs while the static in getInstance is still being initialised. Nothing reached from
    // here may call getInstance or Translate, because re-entering that initialisation is undefined
    // behaviour.
    try {
        const std::string code = engine::SystemLanguage::Code();
        engine::Log::Info("TranslationHandler.Constructor. Try to use as default : " + code);
        SetLanguage(code);
    } catch (const std::exception& e) {
        // An exception that escaped would leave the static unbuilt, and the next getInstance call
        // would run the constructor again. Caught here, the handler exists, and keys it does not
        // hold translate to themselves.
        engine::Log::Error(std::string("TranslationHandler.Constructor - An exception occured : ") + e.what());
    }
}

void TranslationHandler::SetResourceFolder(std::filesystem::path folder) {
    // Affects later loads only. The loaded table stays as it is, and SetLanguage with the current
    // code returns before it looks in the new folder.
    ResourceFolderStorage() = std::move(folder);
}

std::filesystem::path TranslationHandler::ResourceFolder() { return ResourceFolderStorage(); }

std::string TranslationHandler::NormaliseCode(std::string_view code) {
    std::string out(code);
    for (char& c : out) {
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'A' is 0x41 and 'a' is
        // 0x61. With the next line, "pt-BR" becomes "pt_br".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
        if (c == '-') c = '_';
    }
    return out;
}

void TranslationHandler::SetLanguage(const std::string& requested,
                                     const std::optional<std::filesystem::path>& outsideFile) {
    std::string code = NormaliseCode(requested);
    if (!IsUsableCode(code)) {
        engine::Log::Warning("TranslationHandler.SetLanguage - Language code \"" + requested +
                             "\" is not usable, falling back to en");
        code = "en";
    }
    // language_ starts empty and a usable code never is, so the first call always loads. A call
    // with an outside file reads that file even when the code stays the same.
    if (!outsideFile && code == language_) return;

    engine::Log::Info("Setting the language to " + code);
    // Holds the requested code even when the texts below end up coming from the English file.
    language_ = code;
    dictionary_.clear();

    if (outsideFile) {
        engine::Log::Info("Loading outside file " + outsideFile->string());
        // There is no English fallback on this path: if the file cannot be read the table stays
        // empty and keys are shown as they are.
        LoadLines(*outsideFile, false, true);
        return;
    }
    std::filesystem::path resource = ResourcePath(code);
    // Checked before loading, so a language without a resource goes to English without logging an
    // error about its own file.
    if (code != "en" && !FileExists(resource)) resource = ResourcePath("en");
    // A language file that exists but does not parse is treated like a missing one: players see
    // English rather than raw keys.
    if (!LoadLines(resource, false, true) && code != "en") LoadLines(ResourcePath("en"), false, true);
}

void TranslationHandler::AppendLanguageFile(const std::filesystem::path& fileName, bool replaceExisting) {
    if (!FileExists(fileName)) return;
    // With reportFailures off, an unreadable file, a line without a key or a duplicate key is
    // passed over without a log entry.
    LoadLines(fileName, replaceExisting, false);
}

bool TranslationHandler::LoadLines(const std::filesystem::path& file, bool replaceExisting, bool reportFailures) {
    if (!FileExists(file)) {
        if (reportFailures) engine::Log::Error("TranslationHandler.SetLanguage - No language file " + file.string());
        return false;
    }
    const engine::XmlDocument doc = engine::XmlDocument::FromFile(file.string());
    if (!doc.Ok()) {
        if (reportFailures) {
            engine::Log::Error("TranslationHandler.SetLanguage - Could not read " + file.string() + ": " + doc.Error());
        }
        return false;
    }
    // Without a lang element this is an empty node, which pugixml lets callers walk like one
    // without children. No lines are added, but the load still returns true, so SetLanguage does
    // not retry with English.
    const pugi::xml_node root = doc.Document().child("lang");
    if (!root && reportFailures) {
        engine::Log::Error("TranslationHandler.SetLanguage - " + file.string() + " has no lang root element");
    }
    std::vector<pugi::xml_node> lines;
    CollectLines(root, lines);
    for (const pugi::xml_node& line : lines) {
        const pugi::xml_attribute keyAttribute = line.attribute("key");
        // The attribute as written in the file, so a broken line can be found again.
        const std::string written =
            keyAttribute ? std::string(keyAttribute.name()) + "=\"" + keyAttribute.value() + "\"" : std::string();
        if (!keyAttribute) {
            if (reportFailures) {
                engine::Log::Error("Failed to add " + written + " key to dictionary: the line has no key attribute");
            }
            continue;
        }
        std::string text;
        AppendText(line, text);
        // An existing entry is left alone by try_emplace, and text is passed as an lvalue, so it
        // is still whole for the move below. If "a" already maps to "x", a second line giving "y"
        // changes it only with replaceExisting.
        auto [it, added] = dictionary_.try_emplace(keyAttribute.value(), text);
        if (added) continue;
        if (replaceExisting) {
            it->second = std::move(text);
        } else if (reportFailures) {
            // The first line with a key wins.
            engine::Log::Error("Failed to add " + written +
                               " key to dictionary: an entry with the same key has already been added");
        }
    }
    return true;
}

bool TranslationHandler::HasKey(std::string_view key) const {
    return dictionary_.find(std::string(key)) != dictionary_.end();
}

std::string TranslationHandler::ReplaceLineBreaks(std::string text) {
    size_t pos = 0;
    // Searches for two characters, a backslash and an n, as typed in the XML. Each pair shrinks to
    // one newline, and the search goes on just behind it.
    while ((pos = text.find("\\n", pos)) != std::string::npos) {
        text.replace(pos, 2, "\n");
        ++pos;
    }
    return text;
}

std::string TranslationHandler::Translate(std::string_view key) {
    if (key.empty()) return "";
    const TranslationHandler& handler = getInstance();
    auto it = handler.dictionary_.find(std::string(key));
    // The key comes back without the line-break pass, so a caller that wants breaks in
    // untranslated text runs ReplaceLineBreaks itself.
    if (it == handler.dictionary_.end()) return std::string(key);
    return ReplaceLineBreaks(it->second);
}

std::string TranslationHandler::TranslateRichText(std::string_view key) {
    // '.' stops at line breaks, so a span never reaches across lines; ".*?" keeps spans short.
    static const std::regex colourSpan(R"(\[c([0-9a-fA-F]+)\](.*?)\[\/c])",
                                       std::regex::ECMAScript | std::regex::icase);
    // "[cff0000]Hi[/c]" becomes "<color=#ff0000>Hi</color>". Line breaks are already real ones at
    // this point, which is why a span cannot run across a translated "\n" pair.
    return std::regex_replace(Translate(key), colourSpan, "<color=#$1>$2</color>");
}

}  // namespace velmora
