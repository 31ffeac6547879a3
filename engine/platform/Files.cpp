/*
 * Reads, writes, copies and deletes whole files by names that DataFolder resolves. WriteAtomic
 * creates a temporary file, locks, writes and syncs it, then renames it into place;
 * RemoveStaleTemporaries finds leftovers by that naming and by a lock it is able to take. Error
 * texts come from errno, so they are built before any clean-up call that could overwrite it. One
 * process-wide hook can make single steps of the atomic write fail.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

Files::FailureHook& Hook() {
    static Files::FailureHook hook;
    return hook;
}

// Without a hook nothing is simulated; a hook that returns true sends the caller down its failure
// branch.
bool Simulated(Files::Step step) { return Hook() && Hook()(step); }

// The constant false lets a caller report and return in one statement; a null error pointer drops
// the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Reads errno, so it has to run before another call can change it.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

std::optional<std::filesystem::path> ResolveOrFail(std::string_view name, std::string* error) {
    auto path = DataFolder::Resolve(name);
    if (!path) Fail(error, "refused file name \"" + std::string(name) + "\" (outside the data folder)");
    return path;
}

bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next round starts at
        // offset 4 with 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// The temporary name of an atomic write: the target's name, this, then mkstemp's six characters.
constexpr std::string_view kTemporaryMark = ".tmp-";
// Has to match the number of X characters in WriteAtomic's template, or leftovers are no longer
// recognised.
constexpr size_t kTemporaryLetters = 6;

bool IsTemporaryOf(const std::string& candidate, const std::string& target) {
    // For the target "a.sav" a candidate needs 5 + 5 + 6 = 16 characters, as in
    // "a.sav.tmp-Ab12Cd". Checking the length first also keeps the comparisons and the step back
    // from end() within range.
    if (candidate.size() != target.size() + kTemporaryMark.size() + kTemporaryLetters) return false;
    if (candidate.compare(0, target.size(), target) != 0) return false;
    if (candidate.compare(target.size(), kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    return std::all_of(candidate.end() - kTemporaryLetters, candidate.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool MakeParent(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // Names may hold sub-folders, so the parent is made on demand; one that already exists is no
    // error.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return Fail(error, "cannot create " + path.parent_path().string() + ": " + ec.message());
    return true;
}

}  // namespace

void Files::SetFailureHook(FailureHook hook) { Hook() = std::move(hook); }

bool Files::Exists(std::string_view name) {
    const auto path = DataFolder::Resolve(name);
    // The error_code overload turns a failed lookup into false instead of an exception.
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::vector<uint8_t>> Files::ReadAll(std::string_view name, std::string* error) {
    const auto path = ResolveOrFail(name, error);
    if (!path) return std::nullopt;
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, ErrnoText("cannot open", *path));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    struct stat st{};
    // The size only saves reallocations. The loop below reads until end of file, so a file whose
    // size changes meanwhile is not cut at this number.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, ErrnoText("cannot read", *path));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

bool Files::WriteAll(std::string_view name, std::span<const uint8_t> bytes, std::string* error) {
    const auto path = ResolveOrFail(name, error);
    if (!path || !MakeParent(*path, error)) return false;
    const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, ErrnoText("cannot open", *path));
    const bool ok = WriteFully(fd, bytes);
    // Kept before close, which may overwrite errno.
    const std::string writeError = ok ? std::string() : ErrnoText("cannot write", *path);
    // close can report a delayed write error, so it counts as a failure too. After a failed write
    // the earlier message is the one reported.
    if (::close(fd) != 0 && ok) return Fail(error, ErrnoText("cannot close", *path));
    return ok || Fail(error, writeError);
}

bool Files::WriteAtomic(std::string_view name, std::span<const uint8_t> bytes, std::string* error) {
    const auto path = ResolveOrFail(name, error);
    if (!path || !MakeParent(*path, error)) return false;
    std::string tempName = path->string() + ".tmp-XXXXXX";
    // mkstemp fills in the X characters of tempName in place. The file sits beside its target so
    // that the rename stays within one folder. Simulated failures set errno themselves, since the
    // message is built from it.
    const int fd = Simulated(Step::CreateTemporary) ? (errno = EACCES, -1) : ::mkstemp(tempName.data());
    if (fd < 0) return Fail(error, ErrnoText("cannot create a temporary file for", *path));
    // Held until the rename, so a clean-up of stale temporaries (another run of the game starting
    // now) leaves this one alone.
    ::flock(fd, LOCK_EX);
    // For failures while fd is still open. The text is made first, because close and unlink may
    // change errno.
    auto abandon = [&](const std::string& what) {
        const std::string text = ErrnoText(what, *path);
        ::close(fd);
        ::unlink(tempName.c_str());
        return Fail(error, text);
    };
    if (Simulated(Step::Write) ? (errno = ENOSPC, true) : !WriteFully(fd, bytes)) return abandon("cannot write");
    // Synced before the rename; otherwise a crash could leave the target's name on data that never
    // reached the disk.
    if (Simulated(Step::Sync) ? (errno = EIO, true) : ::fsync(fd) != 0) return abandon("cannot sync");
    ::fchmod(fd, 0644);  // mkstemp makes the file private; a save file needs no such secrecy
    if (::close(fd) != 0) {
        const std::string text = ErrnoText("cannot close", *path);
        ::unlink(tempName.c_str());
        return Fail(error, text);
    }
    // rename replaces an existing target in one step, so readers find the old file or the new one.
    // If it fails, the target is untouched and the temporary file is removed.
    if (Simulated(Step::Rename) ? (errno = EXDEV, true) : ::rename(tempName.c_str(), path->c_str()) != 0) {
        const std::string text = ErrnoText("cannot replace", *path);
        ::unlink(tempName.c_str());
        return Fail(error, text);
    }
    // Make the rename itself durable; the data is already safe, so a failure here is not reported.
    const int dirFd = ::open(path->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool Files::Copy(std::string_view from, std::string_view to, std::string* error) {
    const auto bytes = ReadAll(from, error);
    // An empty source still gives an engaged optional and is copied as an empty file; a failed
    // read stops here and leaves the target alone.
    return bytes && WriteAtomic(to, *bytes, error);
}

bool Files::Remove(std::string_view name, std::string* error) {
    const auto path = ResolveOrFail(name, error);
    if (!path) return false;
    // A file that is already missing counts as removed.
    if (::unlink(path->c_str()) != 0 && errno != ENOENT) return Fail(error, ErrnoText("cannot remove", *path));
    return true;
}

std::vector<std::string> Files::RemoveStaleTemporaries(std::string_view name) {
    std::vector<std::string> removed;
    const auto path = DataFolder::Resolve(name);
    if (!path) return removed;
    const std::string target = path->filename().string();
    // Collected first, so the folder is not changed while the iterator walks it.
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path->parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTemporaryOf(it->path().filename().string(), target)) candidates.push_back(it->path());
    }
    for (const std::filesystem::path& candidate : candidates) {
        // Not through a link, and only plain files: a folder or link of that name is not ours.
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st{};
        // Checked on the open descriptor rather than the name. O_NONBLOCK keeps the open itself
        // from waiting on a FIFO.
        const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        // LOCK_NB gives up at once when a writer holds the lock, and the file then stays.
        if (plain && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(candidate.c_str()) == 0) {
            // Reported relative to the data folder: for "saves/a.sav" an entry reads
            // "saves/a.sav.tmp-Ab12Cd".
            removed.push_back((std::filesystem::path(name).parent_path() / candidate.filename()).string());
        }
        ::close(fd);
    }
    return removed;
}

}  // namespace engine
