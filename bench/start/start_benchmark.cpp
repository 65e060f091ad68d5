// Starts the app and the smallest Qt Quick program in turns, each offscreen with a fresh home, to
// their first frame, and prints the medians and ratios of the time and the peak memory it took.
// Taking turns spreads the load of a shared machine over both. For the app it also times the
// scanner's first decoded camera frame, with the image-file camera playing the sample pictures.
//   bench_start [--runs=N] [--app=PATH]   (PATH: another build's tivora, to compare with)
#include "support/test_paths.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// The process environment, walked by baseEnvironment to copy the parent's variables.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Time from spawn within which a program must print "window shown". A run that misses it counts as
// a failure.
constexpr auto firstFrameLimit = std::chrono::seconds(60);
// Counted from the first frame, not from spawn. A run with no "decodeTime" line in this time keeps
// its frame numbers but gets no scan time.
constexpr auto scanLimit = std::chrono::seconds(30);

// environment is the complete list handed to the child, except HOME, which startOnce adds for each
// run. Only the app sets timesScan.
struct Program {
    std::string name;
    std::string path;
    std::vector<std::string> environment;
    bool timesScan = false;
};

// One start's measurements. scanMs stays empty when no decode line arrived in time.
struct Run {
    double frameMs = 0;
    double peakMb = 0;
    std::optional<double> scanMs;
};

// Reads VmHWM, the peak resident size in kB, from /proc/<pid>/status and converts it to MB. A line
// "VmHWM:   204800 kB" gives 200.0, because strtod skips the spaces and stops at " kB". It returns
// 0 when the file or the line is missing.
double peakResidentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Copies the parent's environment without the listed variables, then forces the offscreen
// platform. HOME is set per run in startOnce, and the XDG variables are dropped so nothing points
// into the parent's folders.
std::vector<std::string> baseEnvironment() {
    static const char* const replaced[] = {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
                                           "XDG_STATE_HOME=", "QT_QPA_PLATFORM=", "QT_LOGGING_RULES="};
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        // Each name is matched as a prefix that includes "=", so a variable such as HOMEDIR is
        // kept when HOME is removed.
        if (std::none_of(std::begin(replaced), std::end(replaced),
                         [&](const char* name) { return variable.rfind(name, 0) == 0; }))
            result.push_back(variable);
    }
    result.emplace_back("QT_QPA_PLATFORM=offscreen");
    return result;
}

// Reads the child's output line by line until a line holds `marker` or the time is up.
class LineReader {
public:
    // Reads from fd but does not own it. startOnce closes it.
    explicit LineReader(int fd) : fd_(fd) {}

    // Returns true as soon as a complete line contains marker, consuming the lines up to and
    // including it. Any text after that line stays in buffer_, so the next call sees output that
    // has already been read. A partial line without a newline waits for more data.
    bool waitFor(const char* marker, Clock::time_point deadline) {
        for (;;) {
            for (auto end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n')) {
                const bool found = buffer_.substr(0, end).find(marker) != std::string::npos;
                buffer_.erase(0, end + 1);
                if (found)
                    return true;
            }
            // Time left before the deadline, recomputed on every pass, so repeated polls never
            // outlast it.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd descriptor{fd_, POLLIN, 0};
            // A timeout or an interrupted poll loops back to the deadline check, which then ends
            // the wait.
            if (poll(&descriptor, 1, static_cast<int>(left)) <= 0)
                continue;
            char chunk[4096];
            const ssize_t length = read(fd_, chunk, sizeof(chunk));
            // A read of 0 means every write end is closed, which happens when the child has
            // exited.
            if (length <= 0)
                return false;
            buffer_.append(chunk, static_cast<size_t>(length));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

std::optional<Run> startOnce(const Program& program) {
    // Each start gets a fresh home folder, which is removed at the end of this function.
    char homeTemplate[] = "/tmp/bench-start-XXXXXX";
    const char* home = mkdtemp(homeTemplate);
    if (!home)
        return std::nullopt;
    std::vector<std::string> environment = program.environment;
    environment.push_back(std::string("HOME=") + home);
    // envp points into the strings of environment, which must live until posix_spawn returns.
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string path = program.path;
    char* argv[] = {path.data(), nullptr};

    int output[2];
    // O_CLOEXEC keeps both pipe ends out of the child. The dup2 copies onto stdout and stderr are
    // still inherited, because dup2 clears close-on-exec on the new descriptor.
    if (pipe2(output, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);

    // The clock starts before the spawn, so the frame time includes process creation.
    const auto started = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that the reader sees end of file once the child's output
    // closes.
    close(output[1]);
    std::optional<Run> result;
    if (spawned == 0) {
        LineReader reader(output[0]);
        if (reader.waitFor("window shown", started + firstFrameLimit)) {
            Run run;
            run.frameMs = msSince(started);
            // Read while the child is still alive, at its first frame, so it is the peak up to
            // that moment and excludes the scan wait.
            run.peakMb = peakResidentMb(pid);
            // The scan wait gets a fresh deadline, and the reader resumes with any lines already
            // buffered.
            if (program.timesScan && reader.waitFor("decodeTime", Clock::now() + scanLimit))
                run.scanMs = msSince(started);
            result = run;
        }
        // Kills the child and reaps it, whether or not a frame was seen.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    } else {
        // posix_spawn returns its error number instead of setting errno, so that number is what
        // gets printed.
        std::fprintf(stderr, "bench_start: cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
    }
    close(output[0]);
    fs::remove_all(home);
    return result;
}

// Takes a copy so it can sort. An empty list gives 0, {3, 1, 2} gives 2 and {4, 1, 3, 2} gives
// 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string ownFolder() {
    // The folder holding the running binary. Both programs are looked up next to it.
    return fs::read_symlink("/proc/self/exe").parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = ownFolder();
    int runs = 10;
    std::string appPath = folder + "/tivora";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--app=", 6) == 0)
            appPath = argv[i] + 6;
    }

    Program app{"tivora", appPath, baseEnvironment(), true};
    // Points the app's camera at the test pictures.
    app.environment.push_back("TIVORA_CAMERA_FILES=" + (test::testdataDir() + QStringLiteral("/codes/qrcode-5")).toStdString());
    // Turns on the app's camera debug category. The scan wait looks for "decodeTime" in that
    // output.
    app.environment.emplace_back("QT_LOGGING_RULES=tivora.scanner.camera.debug=true");
    Program minimal{"minimal Qt Quick", folder + "/minimal_quick", baseEnvironment()};

    std::vector<double> appFrames, appPeaks, appScans, minimalFrames, minimalPeaks;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        // Even runs start the app first and odd runs start the minimal program first.
        const bool appFirst = i % 2 == 0;
        for (const Program* program : {appFirst ? &app : &minimal, appFirst ? &minimal : &app}) {
            const auto run = startOnce(*program);
            if (!run) {
                std::fprintf(stderr, "bench_start: %s showed no frame\n", program->name.c_str());
                ++failures;
                // A failed start adds no values to any list.
                continue;
            }
            const bool isApp = program == &app;
            (isApp ? appFrames : minimalFrames).push_back(run->frameMs);
            (isApp ? appPeaks : minimalPeaks).push_back(run->peakMb);
            if (isApp && run->scanMs)
                appScans.push_back(*run->scanMs);
            // A missing scan time is reported but not counted as a failure.
            if (isApp && !run->scanMs)
                std::fprintf(stderr, "bench_start: the scanner decoded no camera frame\n");
        }
    }

    // Medians of the collected runs, or 0 when every start of a program failed.
    const double appFrame = median(appFrames), minimalFrame = median(minimalFrames);
    const double appPeak = median(appPeaks), minimalPeak = median(minimalPeaks);
    std::printf("Start to the first frame, medians of %d alternating runs (offscreen, fresh home)\n", runs);
    std::printf("%-18s %10s %14s\n", "", "first frame", "peak memory");
    std::printf("%-18s %8.1f ms %11.1f MB\n", "tivora", appFrame, appPeak);
    std::printf("%-18s %8.1f ms %11.1f MB\n", "minimal Qt Quick", minimalFrame, minimalPeak);
    // Ratios are printed only when both minimal medians are positive, which avoids dividing by
    // zero.
    if (minimalFrame > 0 && minimalPeak > 0)
        std::printf("%-18s %9.2fx %13.2fx\n", "ratio", appFrame / minimalFrame, appPeak / minimalPeak);
    if (!appScans.empty())
        std::printf("tivora's scanner decoded its first camera frame at %.0f ms (median of %zu)\n",
                    median(appScans), appScans.size());
    // The exit status is 1 if any start showed no frame.
    return failures == 0 ? 0 : 1;
}
