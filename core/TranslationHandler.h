#pragma once
// The process-wide table from text keys to the texts of the active language, read from the XML
// text resources "language/<code>" (English when a language has no resource).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

class TranslationHandler {
public:
    // The single handler; the first call builds it with the system's language.
    static TranslationHandler& getInstance();

    // Loads a language: the code is lower-cased with "-" turned into "_"; calling again with the
    // same code reloads nothing. A code that is not letters and "_" only falls back to English,
    // so a save file or a system setting can never steer the resource path. With an outside file
    // the table is read from that file instead of the resource.
    void SetLanguage(const std::string& language, const std::optional<std::filesystem::path>& outsideFile = std::nullopt);

    // Adds the lines of a language file: new keys always, known keys only when replaceExisting.
    // A missing or unreadable file changes nothing.
    void AppendLanguageFile(const std::filesystem::path& fileName, bool replaceExisting);

    // The text for a key with backslash-n pairs as line breaks; the key itself when missing,
    // the empty string for the empty key.
    static std::string Translate(std::string_view key);
    // As Translate, with colour spans "[cRRGGBB]text[/c]" turned into the renderer's colour tags.
    static std::string TranslateRichText(std::string_view key);

    // Backslash-n pairs to line breaks.
    static std::string ReplaceLineBreaks(std::string text);
    // Lower case, "-" to "_".
    static std::string NormaliseCode(std::string_view code);

    const std::string& GetLanguage() const { return language_; }
    bool HasKey(std::string_view key) const;
    size_t Size() const { return dictionary_.size(); }

    // Where the "language/" resources are found; the game's asset folder unless a test moves it.
    static void SetResourceFolder(std::filesystem::path folder);
    static std::filesystem::path ResourceFolder();

    TranslationHandler(const TranslationHandler&) = delete;
    TranslationHandler& operator=(const TranslationHandler&) = delete;

private:
    TranslationHandler();
    // Adds lines of a parsed file; returns false when the file could not be parsed.
    bool LoadLines(const std::filesystem::path& file, bool replaceExisting, bool reportFailures);

    std::string language_;
    std::unordered_map<std::string, std::string> dictionary_;
};

}  // namespace velmora
