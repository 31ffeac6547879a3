// The game's start, measured from outside as a player meets it: the real executable started
// headless with a fresh data folder, from the moment it is spawned to its first frame and to the
// main menu taking input (the loading scene's button held from the start). Reports the peak
// resident memory of that run too.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct StartUp {
    bool ok = false;
    double firstFrameSeconds = 0.0;
    double mainMenuSeconds = 0.0;
    double peakResidentMiB = 0.0;
};

long long Milestone(const std::string& out, const std::string& name) {
    const std::string key = "velmora startup: " + name + "_ns=";
    const size_t at = out.find(key);
    return at == std::string::npos ? -1 : std::atoll(out.c_str() + at + key.size());
}

// This process's environment with an English locale. A player's system names a language; a
// build machine's "C" locale names none, and then the start stops at the language list, which
// no button press passes.
std::vector<std::string> PlayerEnvironment() {
    std::vector<std::string> out;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry(*variable);
        if (entry.starts_with("LANG=") || entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=")) continue;
        out.push_back(entry);
    }
    out.push_back("LANG=en_US.UTF-8");
    return out;
}

StartUp RunOnce(const std::filesystem::path& data) {
    StartUp result;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The game's log lines would drown the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string dataDir = data.string();
    std::vector<std::string> args = {VELMORA_EXECUTABLE, "--headless", "--frames", "120", "--press-any-button",
                                     "--startup-report", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = PlayerEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const auto spawned = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, VELMORA_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        return result;
    }
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    const long long start = std::chrono::duration_cast<std::chrono::nanoseconds>(spawned.time_since_epoch()).count();
    const long long first = Milestone(out, "first_frame");
    const long long menu = Milestone(out, "main_menu");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || first < 0 || menu < 0) return result;
    result.ok = true;
    result.firstFrameSeconds = static_cast<double>(first - start) * 1e-9;
    result.mainMenuSeconds = static_cast<double>(menu - start) * 1e-9;
    result.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return result;
}

void BM_StartUpToMainMenu(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("velmora-bench-start-" + std::to_string(getpid()));
    double firstFrame = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        const StartUp run = RunOnce(data);
        if (!run.ok) {
            state.SkipWithError("the game did not reach its main menu");
            break;
        }
        state.SetIterationTime(run.mainMenuSeconds);
        firstFrame += run.firstFrameSeconds;
        peak = std::max(peak, run.peakResidentMiB);
    }
    std::filesystem::remove_all(data);
    if (state.iterations() > 0) {
        state.counters["first_frame_ms"] = 1000.0 * firstFrame / static_cast<double>(state.iterations());
        state.counters["peak_rss_MiB"] = peak;
    }
}
BENCHMARK(BM_StartUpToMainMenu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
