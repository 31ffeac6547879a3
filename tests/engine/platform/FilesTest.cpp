/*
 * Exercises the file functions that work by name inside the data folder: resolving names, plain
 * and atomic writes, copying, removing, and clearing temporaries left by interrupted writes.
 * Results are mostly checked through the standard library, so an error in Files cannot hide
 * itself. The fixture supplies folder_, which does not exist until DataFolder is first used.
 * Failures of the atomic write are forced through a hook that stays set until it is cleared.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/platform/DataFolder.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Reads without going through Files, in binary mode so that nothing is translated. A missing file
// gives an empty string.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts direct entries, hidden ones included, which is how a leftover temporary file is noticed.
int EntriesIn(const std::filesystem::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

using FilesTest = PlatformTestFolder;

TEST_F(FilesTest, FolderIsCreatedOnFirstUse) {
    EXPECT_FALSE(std::filesystem::exists(folder_));
    // Asking for the path is what creates the folder.
    EXPECT_EQ(engine::DataFolder::Path(), folder_);
    EXPECT_TRUE(std::filesystem::is_directory(folder_));
}

TEST_F(FilesTest, ResolveKeepsNamesInsideTheFolder) {
    // Two dots matter just when they form a whole path component, so "a..b" and "..hidden" are
    // ordinary names.
    for (const char* good : {"session.sav", "shots/day1.png", "./session.sav", "a..b", "..hidden"}) {
        const auto p = engine::DataFolder::Resolve(good);
        ASSERT_TRUE(p.has_value()) << good;
        EXPECT_EQ(p->string().rfind(folder_.string(), 0), 0u) << good;
    }
    // "a/.." leads back to the folder itself, which is no more a file name than "" or ".".
    // "shots/../../x" goes down one level and up two, and so ends outside.
    for (const char* bad : {"", ".", "./", "..", "../session.sav", "shots/../../x", "a/..", "/etc/passwd",
                            "//tmp/x"}) {
        EXPECT_FALSE(engine::DataFolder::Resolve(bad).has_value()) << bad;
    }
}

TEST_F(FilesTest, WriteReadExistsCopyRemove) {
    EXPECT_FALSE(engine::Files::Exists("session.sav"));
    ASSERT_TRUE(engine::Files::WriteAll("session.sav", Bytes("first")));
    EXPECT_TRUE(engine::Files::Exists("session.sav"));
    EXPECT_EQ(*engine::Files::ReadAll("session.sav"), Bytes("first"));

    ASSERT_TRUE(engine::Files::WriteAtomic("session.sav", Bytes("second, longer")));
    EXPECT_EQ(ReadText(folder_ / "session.sav"), "second, longer");
    ASSERT_TRUE(engine::Files::WriteAll("session.sav", Bytes("3rd")));  // truncates the longer text
    EXPECT_EQ(ReadText(folder_ / "session.sav"), "3rd");

    ASSERT_TRUE(engine::Files::WriteAll("session.sav1.bak", Bytes("old backup")));
    ASSERT_TRUE(engine::Files::Copy("session.sav", "session.sav1.bak"));
    EXPECT_EQ(ReadText(folder_ / "session.sav1.bak"), "3rd");

    // The shots folder does not exist yet, so the write has to create it. An empty payload still
    // makes a file, and reading it gives an empty vector, not a failure.
    ASSERT_TRUE(engine::Files::WriteAtomic("shots/empty.bin", {}));
    EXPECT_EQ(engine::Files::ReadAll("shots/empty.bin")->size(), 0u);

    ASSERT_TRUE(engine::Files::Remove("session.sav"));
    EXPECT_FALSE(engine::Files::Exists("session.sav"));
    EXPECT_TRUE(engine::Files::Remove("session.sav"));  // already gone is fine
}

TEST_F(FilesTest, MissingFilesFailWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::Files::ReadAll("nothing.sav", &error).has_value());
    EXPECT_NE(error.find("nothing.sav"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(engine::Files::Copy("nothing.sav", "copy.sav", &error));
    EXPECT_FALSE(error.empty());
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(engine::Files::Exists("copy.sav"));
}

TEST_F(FilesTest, NamesOutsideTheFolderAreRefused) {
    ASSERT_TRUE(engine::Files::WriteAll("inside.txt", Bytes("x")));
    const auto outside = folder_.parent_path() / "escaped.txt";
    // Clears a leftover from an earlier run, which would make the check for its absence below fail
    // for the wrong reason.
    std::filesystem::remove(outside);
    std::string error;
    EXPECT_FALSE(engine::Files::WriteAll("../escaped.txt", Bytes("y"), &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_FALSE(engine::Files::WriteAtomic("../escaped.txt", Bytes("y")));
    EXPECT_FALSE(engine::Files::Copy("inside.txt", "../escaped.txt"));
    EXPECT_FALSE(engine::Files::WriteAtomic(outside.string(), Bytes("y")));
    EXPECT_FALSE(std::filesystem::exists(outside));
    // This name leaves the folder and comes back to a file that does exist. Failing here therefore
    // means the name was refused, not that nothing was found.
    EXPECT_FALSE(engine::Files::ReadAll("../" + folder_.filename().string() + "/inside.txt").has_value());
    EXPECT_FALSE(engine::Files::Exists("../" + folder_.filename().string() + "/inside.txt"));
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
    ASSERT_TRUE(engine::Files::WriteAtomic("session.sav", Bytes("the good save")));
    for (auto step : {engine::Files::Step::CreateTemporary, engine::Files::Step::Write, engine::Files::Step::Sync,
                      engine::Files::Step::Rename}) {
        // The hook answers true for the step that is to fail, so each round breaks the write at
        // one point and lets the earlier steps run.
        engine::Files::SetFailureHook([step](engine::Files::Step s) { return s == step; });
        std::string error;
        EXPECT_FALSE(engine::Files::WriteAtomic("session.sav", Bytes("half a save"), &error))
            << static_cast<int>(step);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadText(folder_ / "session.sav"), "the good save") << static_cast<int>(step);
        // The one entry is session.sav itself; a temporary that was not cleaned up would make it
        // two.
        EXPECT_EQ(EntriesIn(folder_), 1) << "temporary file left behind at step " << static_cast<int>(step);
    }
    // The hook outlives the loop, so without this the next write would fail as well, and so could
    // those of later tests.
    engine::Files::SetFailureHook(nullptr);
    EXPECT_TRUE(engine::Files::WriteAtomic("session.sav", Bytes("next save")));
    EXPECT_EQ(ReadText(folder_ / "session.sav"), "next save");
}

TEST_F(FilesTest, AtomicWriteOverAFolderFailsCleanly) {
    // A real failure without the hook: rename cannot replace a non-empty directory.
    std::filesystem::create_directories(folder_ / "session.sav" / "inner");
    EXPECT_FALSE(engine::Files::WriteAtomic("session.sav", Bytes("x")));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "session.sav" / "inner"));
    // The temporary has been created by the time the rename fails, so a count of one shows that it
    // was removed again.
    EXPECT_EQ(EntriesIn(folder_), 1);
}

TEST_F(FilesTest, StaleTemporariesOfTheTargetAreRemovedAndNothingElse) {
    struct Entry {
        const char* name;
        bool removed;
    };
    // A stale name is the target's full name, ".tmp-" and exactly six letters or digits, with
    // nothing before or after. The other entries each miss that pattern in one way.
    const Entry entries[] = {
        {"session.sav.tmp-Ab3xZ9", true},  {"session.sav.tmp-000000", true},
        {"session.sav", false},            {"session.sav.tmp-abc", false},      // too short for mkstemp
        {"session.sav.tmp-abcdefg", false}, {"session.sav.tmp-ab.def", false},  // not six letters or digits
        {"session.sav.tmp-ABCDEF.keep", false}, {"xsession.sav.tmp-ABCDEF", false},
        {"notes.txt.tmp-ABCDEF", false},   {"session.sav1.bak.tmp-ABCDEF", false},  // another file's
    };
    for (const Entry& e : entries) ASSERT_TRUE(engine::Files::WriteAll(e.name, Bytes("a killed write")));
    // The folder and the link both have names that fit the pattern, so it is their kind alone that
    // must keep them.
    std::filesystem::create_directory(folder_ / "session.sav.tmp-FOLDER");
    std::filesystem::create_symlink(folder_ / "notes.txt.tmp-ABCDEF", folder_ / "session.sav.tmp-LINKED");

    std::vector<std::string> removed = engine::Files::RemoveStaleTemporaries("session.sav");
    // Directory listings come in no fixed order, so the names are sorted before comparing.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"session.sav.tmp-000000", "session.sav.tmp-Ab3xZ9"}));
    for (const Entry& e : entries) EXPECT_EQ(std::filesystem::exists(folder_ / e.name), !e.removed) << e.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "session.sav.tmp-FOLDER"));
    // is_symlink looks at the link itself, whereas exists would follow it to its target.
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "session.sav.tmp-LINKED"));
    EXPECT_EQ(ReadText(folder_ / "notes.txt.tmp-ABCDEF"), "a killed write");

    // In a sub-folder the names are matched there.
    ASSERT_TRUE(engine::Files::WriteAll("slots/a.sav.tmp-QWERTY", Bytes("x")));
    // The returned name keeps the sub-folder, so it can be passed back to the other file
    // functions.
    EXPECT_EQ(engine::Files::RemoveStaleTemporaries("slots/a.sav"), std::vector<std::string>{"slots/a.sav.tmp-QWERTY"});
    EXPECT_TRUE(engine::Files::RemoveStaleTemporaries("nowhere/b.sav").empty());
}

TEST_F(FilesTest, TemporaryOfARunningWriteIsKept) {
    // Another run of the game writing its save right now holds its temporary file locked.
    ASSERT_TRUE(engine::Files::WriteAll("session.sav.tmp-RUNNIN", Bytes("being written")));
    // A flock lock belongs to the open file description. Another open of the same file conflicts
    // with it even within one process, which lets this test play the part of a second one.
    const int fd = ::open((folder_ / "session.sav.tmp-RUNNIN").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(engine::Files::RemoveStaleTemporaries("session.sav").empty());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "session.sav.tmp-RUNNIN"));
    ::close(fd);
    // Closing the descriptor released the lock, so the same file now counts as stale.
    EXPECT_EQ(engine::Files::RemoveStaleTemporaries("session.sav").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "session.sav.tmp-RUNNIN"));
}
