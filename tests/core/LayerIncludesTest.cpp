// The lower layers must build and run without the ones above them: the engine knows nothing of
// the game, the core model nothing of the world, and the world nothing of the screens. These
// tests read every #include of those folders and list the ones that point upwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = VELMORA_SOURCE_DIR;

// "file:line -> folder/Header.h" for each quoted include of `folder` whose top folder is a
// project folder outside `allowed`.
std::vector<std::string> UpwardIncludes(const std::string& folder, const std::set<std::string>& allowed) {
    static const std::set<std::string> kProjectFolders{"app",    "engine", "core",   "world",     "ui",      "buildings",
                                                       "seamap", "trade",  "island", "encounter", "frontend"};
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
            const auto open = line.find('"', hash);
            const auto slash = open == std::string::npos ? std::string::npos : line.find('/', open);
            if (slash == std::string::npos) continue;
            const std::string top = line.substr(open + 1, slash - open - 1);
            if (kProjectFolders.count(top) && !allowed.count(top))
                found.push_back(fs::relative(entry.path(), kSourceRoot).string() + ":" + std::to_string(number) +
                                " -> " + line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
    }
    return found;
}

}  // namespace

TEST(LayerIncludesTest, TheModelAndTheEngineIncludeNothingAboveThem) {
    struct Layer {
        const char* folder;
        std::set<std::string> allowed;
    };
    const Layer layers[] = {
        {"engine", {"engine"}},
        {"core", {"engine", "core"}},
        {"world", {"engine", "core", "world"}},
    };
    for (const Layer& layer : layers)
        EXPECT_EQ(UpwardIncludes(layer.folder, layer.allowed), std::vector<std::string>{}) << layer.folder;
}
