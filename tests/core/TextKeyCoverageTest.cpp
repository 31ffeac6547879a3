// A key without an English line shows on screen as the key itself, so these tests look for keys
// the game passes to the translation calls and list those that en.xml does not have.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/FactionRelationship.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "world/IslandTileStruct.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = VELMORA_SOURCE_DIR;
// Only these folders under the root are scanned; keys used in a new top-level folder go unchecked
// until it is listed here.
const char* const kGameFolders[] = {"core", "world", "ui", "buildings", "seamap", "trade", "island", "frontend"};

std::set<std::string> EnglishKeys() {
    pugi::xml_document doc;
    const auto parsed = doc.load_file((kSourceRoot / "assets/language/en.xml").c_str());
    // A failed load is recorded but does not stop the test, since a fatal assertion cannot be used
    // in a function that returns a value.
    EXPECT_TRUE(parsed) << parsed.description();
    std::set<std::string> keys;
    // The query matches line elements at any depth, so lines inside groups count as well.
    for (const auto& line : doc.select_nodes("//line")) keys.insert(line.node().attribute("key").value());
    return keys;
}

// One piece of source text. Numbers come out as Identifier too, which does no harm because a name
// that starts with a digit never passes IsConstantName().
struct Token {
    enum Kind { Identifier, Literal, Punct } kind;
    std::string text;  // a literal's value without quotes or escapes
    int line;
};

// Enough of C++ to tell code from comments and string literals.
std::vector<Token> Tokenize(const std::string& src) {
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    const size_t n = src.size();
    while (i < n) {
        const char c = src[i];
        if (c == '\n') { ++line; ++i; continue; }
        if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
        if (src.compare(i, 2, "//") == 0) {
            while (i < n && src[i] != '\n') ++i;
            continue;
        }
        if (src.compare(i, 2, "/*") == 0) {
            const size_t end = src.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            // Newlines inside the comment still have to be counted, or every later token would
            // report too small a line number.
            line += static_cast<int>(std::count(src.begin() + static_cast<long>(i), src.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            continue;
        }
        // Raw strings come before the quote and identifier branches; otherwise the R would become
        // an identifier and the text would be read with escapes. The closing mark is rebuilt from
        // the delimiter: for R"xml( it is )xml".
        if (src.compare(i, 2, "R\"") == 0) {
            const size_t open = src.find('(', i + 2);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t end = src.find(close, open);
            const size_t stop = end == std::string::npos ? n : end + close.size();
            // The token is stored before the line count moves on, so it carries the line where the
            // literal starts.
            out.push_back({Token::Literal, src.substr(open + 1, end - open - 1), line});
            line += static_cast<int>(std::count(src.begin() + static_cast<long>(i), src.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string value;
            size_t j = i + 1;
            while (j < n && src[j] != c) {
                // Steps over the backslash and keeps the character after it, so an escaped quote
                // becomes part of the value instead of ending the literal.
                if (src[j] == '\\' && j + 1 < n) ++j;
                value += src[j++];
            }
            // Character literals are read but not stored. Reading them matters: the quote in '"'
            // would otherwise open a string and swallow the code behind it.
            if (c == '"') out.push_back({Token::Literal, value, line});
            i = j + 1;
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            size_t j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_')) ++j;
            out.push_back({Token::Identifier, src.substr(i, j - i), line});
            i = j;
            continue;
        }
        // Punctuation is stored one character at a time, so "::" gives two tokens and
        // Names::HELLO_KEY still ends in a plain HELLO_KEY identifier that can be looked up.
        out.push_back({Token::Punct, std::string(1, c), line});
        ++i;
    }
    return out;
}

// Named string constants follow the constant naming of the code: SHOUTING_CASE or kCamelCase.
bool IsConstantName(const std::string& name) {
    // Accepts kFarewell but not "key" or "k". The naming rule matters because constants are looked
    // up by bare name over all files, where an ordinary variable name would match unrelated code.
    if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) return true;
    // One-letter names are turned away here, so a template parameter such as T is not taken for a
    // constant.
    if (name.size() < 2 || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char ch) { return std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)) || ch == '_'; });
}

// A call that takes text keys: the function's name, the file it is defined for ("" for any file),
// and which arguments hold keys.
struct KeyCall {
    const char* function;
    const char* fileSuffix;
    // Positions count from zero: {2, 3} stands for the third and fourth argument.
    std::vector<size_t> keyArguments;
};

// The table that decides which calls are checked. A new function that takes text keys needs an
// entry here, and an entry must be adjusted when its key parameters move, or the wrong arguments
// are read.
const std::vector<KeyCall>& KeyCalls() {
    static const std::vector<KeyCall> calls = {
        {"Translate", "", {0}},
        {"TranslateRichText", "", {0}},
        {"TranslateSpecialIslandName", "", {0}},
        // Goal texts: the done and the not-yet-visited lines.
        {"IslandGoalProgress", "", {2, 3}},
        // Quest texts: quest and step names and what a character says at a step.
        {"PlainStep", "world/quests/QuestGenerators.cpp", {0, 5}},
        {"DeliveryStep", "world/quests/QuestGenerators.cpp", {0, 6}},
        {"Make", "world/quests/QuestGenerators.cpp", {0}},
        {"VisitAndReturn", "world/quests/QuestGenerators.cpp", {1}},
        // The menu layouts' shorthand for a translated caption.
        {"T", "ui/layout/MenuLayouts.cpp", {0}},
    };
    return calls;
}

struct FoundKey {
    std::string key;
    std::string where;
};

struct SourceFile {
    std::string name;  // relative to the source root
    std::vector<Token> tokens;
};

// Works in two steps: Add() tokenizes a source and gathers its string constants, then Keys() walks
// the stored tokens. Ask for Keys() after the last Add(), because a constant may be defined in a
// file added later than the one that uses it.
class KeyScanner {
public:
    void Add(std::string name, const std::string& text) {
        files_.push_back({std::move(name), Tokenize(text)});
        CollectConstants(files_.back().tokens);
    }

    void AddTree(const fs::path& root) {
        for (const char* folder : kGameFolders) {
            if (!fs::is_directory(root / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const auto ext = entry.path().extension();
                if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                // The generic form uses forward slashes on every platform, which the file suffixes
                // in the KeyCalls() table rely on.
                Add(fs::relative(entry.path(), root).generic_string(), text.str());
            }
        }
    }

    // Keys the code passes whole to the key calls; keys built by concatenation are left out.
    std::vector<FoundKey> Keys() const {
        std::vector<FoundKey> found;
        for (const SourceFile& file : files_) {
            const auto& t = file.tokens;
            for (size_t i = 0; i + 1 < t.size(); ++i) {
                if (t[i].kind != Token::Identifier) continue;
                // A list named "...Keys" holds keys, e.g. the tips one of which is shown.
                if (t[i].text.ends_with("Keys") && t[i + 1].text == "=" && i + 2 < t.size() && t[i + 2].text == "{") {
                    // Arguments() works from the opening brace as it does from a parenthesis. The
                    // entries are joined again because each of them is a key, whatever its
                    // position.
                    for (const std::string& key : KeysIn(Flatten(Arguments(t, i + 2)))) {
                        found.push_back({key, file.name + ":" + std::to_string(t[i].line)});
                    }
                }
                // The name has to be followed directly by a parenthesis. The walk goes on into the
                // arguments afterwards, so a Translate call nested in another call or a lambda is
                // found in its own right.
                if (t[i + 1].text != "(") continue;
                for (const KeyCall& call : KeyCalls()) {
                    if (t[i].text != call.function) continue;
                    if (!file.name.ends_with(call.fileSuffix)) continue;
                    const auto arguments = Arguments(t, i + 1);
                    for (size_t index : call.keyArguments) {
                        // Calls with fewer arguments than the table expects, such as those using
                        // default values, are read as far as they go.
                        if (index >= arguments.size()) continue;
                        for (const std::string& key : KeysIn(arguments[index])) {
                            found.push_back({key, file.name + ":" + std::to_string(t[i].line)});
                        }
                    }
                }
            }
        }
        return found;
    }

private:
    using Range = std::vector<Token>;

    // Records a constant where its name is followed by "=" or "{" and then a literal, as in
    // HELLO_KEY = "hello_line" or kFarewell{"farewell_line"}. A comparison does not match, since
    // "==" arrives as two tokens and the second is no literal.
    void CollectConstants(const std::vector<Token>& t) {
        for (size_t i = 0; i + 2 < t.size(); ++i) {
            if (t[i].kind != Token::Identifier || !IsConstantName(t[i].text)) continue;
            if ((t[i + 1].text == "=" || t[i + 1].text == "{") && t[i + 2].kind == Token::Literal) {
                constants_[t[i].text].insert(t[i + 2].text);
            }
        }
    }

    // The arguments of the call whose "(" is at open, split at top-level commas.
    static std::vector<Range> Arguments(const std::vector<Token>& t, size_t open) {
        std::vector<Range> args(1);
        int depth = 0;
        for (size_t i = open; i < t.size(); ++i) {
            const std::string& s = t[i].text;
            if (t[i].kind == Token::Punct && (s == "(" || s == "[" || s == "{")) {
                // The first bracket only opens the list and is left out; deeper ones stay in the
                // argument. For Format(Translate("a"), {"b"}) this gives two arguments, and the
                // comma after the inner call splits because the depth is back at 1.
                if (depth++ == 0) continue;
            } else if (t[i].kind == Token::Punct && (s == ")" || s == "]" || s == "}")) {
                if (--depth == 0) break;
            } else if (depth == 1 && t[i].kind == Token::Punct && s == ",") {
                args.emplace_back();
                continue;
            }
            args.back().push_back(t[i]);
        }
        // An empty pair of brackets leaves one empty range, which would otherwise count as an
        // argument.
        if (args.size() == 1 && args[0].empty()) args.clear();
        return args;
    }

    static Range Flatten(const std::vector<Range>& ranges) {
        Range all;
        for (const Range& r : ranges) all.insert(all.end(), r.begin(), r.end());
        return all;
    }

    // Gives every key an argument can stand for. With up ? "up_key" : "down_key" both literals are
    // returned, since either may be shown at run time.
    std::vector<std::string> KeysIn(const Range& argument) const {
        std::vector<std::string> keys;
        // A plus sign anywhere in the range marks a key put together at run time: in "day_" +
        // std::to_string(day) the literal is only a prefix and has no line of its own.
        const bool built = std::any_of(argument.begin(), argument.end(),
                                       [](const Token& tok) { return tok.kind == Token::Punct && tok.text == "+"; });
        if (built) return keys;
        for (const Token& tok : argument) {
            if (tok.kind == Token::Literal && !tok.text.empty()) keys.push_back(tok.text);
            if (tok.kind != Token::Identifier) continue;
            const auto it = constants_.find(tok.text);
            // Adds all values known under this name, as the class in front of it is not compared.
            if (it != constants_.end()) keys.insert(keys.end(), it->second.begin(), it->second.end());
        }
        return keys;
    }

    std::vector<SourceFile> files_;
    // Maps a constant's bare name to its values. A set, because different classes may use one name
    // for different strings.
    std::map<std::string, std::set<std::string>> constants_;
};

// Lists each absent key once with all the places that use it, sorted by key, in the form "  key
// (file:line, file:line)". An empty result means full coverage.
std::string Missing(const std::vector<FoundKey>& found, const std::set<std::string>& english) {
    std::map<std::string, std::set<std::string>> missing;
    for (const FoundKey& f : found) {
        if (!english.contains(f.key)) missing[f.key].insert(f.where);
    }
    std::string list;
    for (const auto& [key, places] : missing) {
        list += "  " + key + "  (";
        for (const std::string& place : places) list += (place == *places.begin() ? "" : ", ") + place;
        list += ")\n";
    }
    return list;
}

// Drops the places and repeats, so tests can compare keys alone.
std::set<std::string> KeySet(const std::vector<FoundKey>& found) {
    std::set<std::string> keys;
    for (const FoundKey& f : found) keys.insert(f.key);
    return keys;
}

}  // namespace

TEST(TextKeyCoverageTest, ScannerFindsWholeKeysAndSkipsBuiltOnesAndComments) {
    KeyScanner scanner;
    // The constants sit in a file of their own, so their use in the next sample shows that lookup
    // crosses files.
    scanner.Add("core/Names.h", "static constexpr const char* HELLO_KEY = \"hello_line\";\n"
                                "const std::string kFarewell{\"farewell_line\"};\n");
    // Each line tries one rule. The group and comment cases must give nothing, "not_a_key" lies
    // outside the inner call's brackets, and the Make call is ignored because this file is not the
    // one its table entry names.
    scanner.Add("core/Sample.cpp",
                "// Translate(\"in_a_comment\")\n"
                "/* TranslationHandler::Translate(\"in_a_block\") */\n"
                "auto a = TranslationHandler::Translate(\"plain_key\");\n"
                "auto b = TranslationHandler::TranslateRichText(up ? \"up_key\" : \"down_key\");\n"
                "auto c = TranslationHandler::Translate(Names::HELLO_KEY);\n"
                "auto d = TranslationHandler::Translate(\n    kFarewell);\n"
                "auto e = TranslationHandler::Translate(\"day_\" + std::to_string(day));\n"
                "auto f = Format(TranslationHandler::Translate(\"outer_key\"), {\"not_a_key\"});\n"
                "auto g = IslandGoalProgress(session, \"building\", \"done_key\", \"unvisited_key\", "
                "[](auto& i) { return Translate(\"inner_key\"); });\n"
                "auto h = TranslationHandler::Translate(\"\");\n"
                "auto i = Make(\"only_quests_name_keys_here\");\n"
                "tip->tipKeys = {\"tip_one\", \"tip_two\"};\n"
                "names = {\"not_keys\"};\n");
    // Under this file name the quest helpers do count. PlainStep gives arguments 0 and 5,
    // "step_name" and "ash_line", while "ash" at 4 is passed over.
    scanner.Add("world/quests/QuestGenerators.cpp",
                "Make(\"quest_name\", 1, 2); PlainStep(\"step_name\", 0, 0, VISIT, \"ash\", \"ash_line\");");
    EXPECT_EQ(KeySet(scanner.Keys()),
              (std::set<std::string>{"plain_key", "up_key", "down_key", "hello_line", "farewell_line", "outer_key",
                                     "done_key", "unvisited_key", "inner_key", "quest_name", "step_name",
                                     "ash_line", "tip_one", "tip_two"}));
}

TEST(TextKeyCoverageTest, EveryKeyInTheCodeHasAnEnglishLine) {
    KeyScanner scanner;
    scanner.AddTree(kSourceRoot);
    const auto found = scanner.Keys();
    // The scan must have read the game's code, or an empty result would pass for full coverage.
    ASSERT_TRUE(KeySet(found).contains("infinite_mode"));
    const std::string missing = Missing(found, EnglishKeys());
    EXPECT_TRUE(missing.empty()) << "Keys without a line in assets/language/en.xml:\n" << missing;
}

// Keys made at run time from the code's own tables.
TEST(TextKeyCoverageTest, EveryGoodSkillAndBuildingHasItsLines) {
    const std::set<std::string> english = EnglishKeys();
    std::vector<FoundKey> found;

    const auto goods = velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath());
    ASSERT_FALSE(goods.empty());
    // The resource name itself serves as the text key, so each good needs a line under that name.
    for (const auto& good : goods) found.push_back({good.resourceName, "goods catalogue"});

    const velmora::GameSkills skills;
    for (const auto& [id, skill] : skills.availableSkills) {
        found.push_back({skill.name, "skill table"});
        found.push_back({skill.desc, "skill table"});
    }

    using velmora::FactionRelationship;
    for (const auto& tiers : {FactionRelationship::TradeGuildTiers(), FactionRelationship::ShipwrightTiers()}) {
        for (const auto& tier : tiers) {
            found.push_back({tier.relationshipLevelNameKey, "faction ranks"});
            found.push_back({tier.relationshipDescriptionKey, "faction ranks"});
        }
    }

    // Every building record's key is shown as the building's name, e.g. in delivery quests.
    std::ifstream in(kSourceRoot / "world/IslandTileStruct.h");
    std::stringstream header;
    header << in.rdbuf();
    // Tokenizing the header, rather than searching its text, keeps names that appear only in
    // comments out of the list.
    for (const Token& tok : Tokenize(header.str())) {
        if (tok.kind == Token::Literal && tok.text.starts_with("velmora_")) found.push_back({tok.text, "building keys"});
    }
    // Guards against an unread header or a changed key prefix, either of which would leave the
    // buildings unchecked without a failure.
    ASSERT_TRUE(KeySet(found).contains(velmora::IslandTileStruct::TRADEPOST_IDENTIFICATOR));

    const std::string missing = Missing(found, english);
    EXPECT_TRUE(missing.empty()) << "Keys without a line in assets/language/en.xml:\n" << missing;
}
