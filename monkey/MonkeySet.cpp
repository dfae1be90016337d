/*
 * Starts a range of seeds as child processes, up to a set number at once, and sorts how each one
 * ended into clean, allowed stall or finding. RunSet is one loop: it fills free places through
 * Start, polls the children's stdout pipes, lets Drain turn what arrives into progress times and
 * summary lines, then ends children that went quiet and collects those whose pipe has closed. The
 * Child record carries a run's state between rounds. The verdict is drawn from the exit status
 * together with the run's stderr.txt, which is read after the child has been waited for.
 */
#include "monkey/MonkeySet.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/MonkeyRun.h"

extern char** environ;

namespace monkey {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Has no destructor, so RunSet must close out and wait for pid itself; moving a record within the
// vector closes nothing.
struct Child {
    uint32_t seed = 0;
    pid_t pid = -1;
    int out = -1;  // read end of its stdout
    std::string dir;
    std::string buffer;   // stdout not yet split into lines
    std::string lastLine;  // its last progress or result line
    std::string summary;   // its "monkey: ..." line
    Clock::time_point lastProgress;
    bool hung = false;
};

// A file that cannot be opened gives an empty string, which SanitizerReport takes as no report.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks back one newline at a time; the extra round (n <= lines) uses up the newline that ends the
// text. With "a\nb\nc\n" and 1 line it finds the newline after c, then the one after b, and
// returns "c\n". A search that runs out of newlines returns the whole text.
std::string Tail(const std::string& text, int lines) {
    size_t at = text.size();
    for (int n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

bool SanitizerReport(const std::string& err) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer"})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

// Gives pid -1 when the pipe or the spawn fails. After a failed spawn the read end is still open
// and the caller has to close it.
Child Start(const SetConfig& set, uint32_t seed) {
    Child c;
    c.seed = seed;
    c.dir = (fs::path(set.dir) / ("seed-" + std::to_string(seed))).string();
    // Files from an earlier set with the same seed go first, so that old stderr text is not judged
    // as this run's.
    fs::remove_all(c.dir);
    fs::create_directories(c.dir);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return c;
    std::vector<std::string> args{set.self, "run", "--seed", std::to_string(seed), "--frames", std::to_string(set.frames),
                                  "--way-home", std::to_string(set.wayHomeFrames), "--dir", c.dir};
    // argv points into the strings of args, so args must be complete before this loop and must
    // live until the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its own data folder and no devices; a hang is ended with SIGABRT first so that the
    // sanitizer runtime prints where it was.
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + c.dir,
                                 "ASAN_OPTIONS=handle_abort=1:detect_leaks=1", "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    // The parent's environment follows, without the keys set above, so that no key appears twice.
    // INKBLADE_SCENE is dropped without a replacement.
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool replaced = false;
        for (const char* key : {"XDG_DATA_HOME=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "ASAN_OPTIONS=", "UBSAN_OPTIONS=", "INKBLADE_SCENE="})
            replaced = replaced || v.rfind(key, 0) == 0;
        if (!replaced) env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string errPath = (fs::path(c.dir) / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns an error number and leaves the pid unspecified on failure, hence the
    // explicit -1.
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: while it stayed open, read would never report the end
    // of the child's output.
    close(pipeFds[1]);
    c.out = pipeFds[0];
    c.lastProgress = Clock::now();
    return c;
}

// Reads what the child printed; false once its stdout is closed.
bool Drain(Child& c) {
    char buf[4096];
    // Blocks when there is nothing to read, so call it only after poll has reported this pipe. An
    // error counts as closed, like the end of the stream.
    const ssize_t n = read(c.out, buf, sizeof buf);
    if (n <= 0) return false;
    c.buffer.append(buf, static_cast<size_t>(n));
    // Only whole lines count as progress: "frame 30 A\nfra" yields one line and leaves "fra" for
    // the next read.
    for (size_t eol; (eol = c.buffer.find('\n')) != std::string::npos;) {
        const std::string line = c.buffer.substr(0, eol);
        c.buffer.erase(0, eol + 1);
        c.lastLine = line;
        if (line.rfind("monkey:", 0) == 0) c.summary += line + "\n";
        c.lastProgress = Clock::now();
    }
    return true;
}

}  // namespace

bool RunSet(const SetConfig& set) {
    fs::create_directories(set.dir);
    // A crash writes no core file into the machine's folders.
    rlimit noCore{0, 0};
    // Resource limits and ignored signals pass on to spawned children, so both calls must come
    // before the first Start.
    setrlimit(RLIMIT_CORE, &noCore);
    signal(SIGPIPE, SIG_IGN);

    std::vector<Child> running;
    uint32_t next = set.firstSeed;
    const uint32_t end = set.firstSeed + static_cast<uint32_t>(set.runs);
    int clean = 0, stalled = 0;
    std::vector<std::string> findings;
    std::map<std::string, int> screens;  // how many runs reached each screen
    const auto started = Clock::now();

    while (next < end || !running.empty()) {
        while (next < end && static_cast<int>(running.size()) < set.jobs) {
            Child c = Start(set, next++);
            if (c.pid < 0) {
                findings.push_back("seed " + std::to_string(c.seed) + ": could not start " + set.self);
                if (c.out >= 0) close(c.out);
                continue;
            }
            running.push_back(std::move(c));
        }
        std::vector<pollfd> fds;
        // Rebuilt each round after the starts, so that fds[i] belongs to running[i].
        for (Child& c : running) fds.push_back({c.out, POLLIN, 0});
        // The timeout of one second keeps the hang check below going when no child prints.
        poll(fds.data(), fds.size(), 1000);
        for (size_t i = 0; i < running.size();) {
            Child& c = running[i];
            bool open = true;
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) open = Drain(c);
            if (open && !c.hung && Clock::now() - c.lastProgress > std::chrono::seconds(set.hangSeconds)) {
                c.hung = true;
                kill(c.pid, SIGABRT);
                // Restarts the clock: the child now has 10 seconds to print its report before
                // SIGKILL.
                c.lastProgress = Clock::now();
            } else if (open && c.hung && Clock::now() - c.lastProgress > std::chrono::seconds(10)) {
                kill(c.pid, SIGKILL);
            }
            if (open) {
                ++i;
                continue;
            }
            close(c.out);
            int status = 0;
            // The pipe has closed, so the child is ending; this waits for its status and leaves no
            // zombie behind.
            waitpid(c.pid, &status, 0);
            // Signals map as in a shell: signal 11 gives 139.
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            const std::string err = ReadFile((fs::path(c.dir) / "stderr.txt").string());
            // The space put before each word keeps "result" from matching inside
            // "mini-game-result". A run counts once per screen, however often its summary names
            // it.
            for (const char* word : {"LOADING", "TITLE", "DRAW", "SKIN_SELECT", "SWORD_SELECT", "START", "BATTLE", "MOVE_AREA",
                                     "RESULT", "MINI_GAME", "result", "new-weapons-offer", "keep-weapon-offer", "gift-boxes",
                                     "new-attack", "mini-game-invitation", "mini-game-result", "login-bonus", "daily-bonus"})
                if (c.summary.find(std::string(" ") + word) != std::string::npos) ++screens[word];
            // The order matters: a hung run was aborted by this set and may have printed a
            // sanitizer report because of that, so the hang is tested first. A report in turn
            // outranks the exit code.
            std::string kind;
            if (c.hung) kind = "HANG (no frame for " + std::to_string(set.hangSeconds) + " s after: " + c.lastLine + ")";
            else if (SanitizerReport(err)) kind = "SANITIZER REPORT";
            else if (code == kSoftLock) kind = "SOFT LOCK";
            else if (code == kFightStalled && set.allowStalledFights) {
                // kind stays empty here, so the run's folder is removed, yet the run is not
                // counted as clean.
                ++stalled;
                std::printf("stalled fight (counted, not failed): seed %u%s", c.seed, c.summary.c_str());
            }
            else if (code == kFightStalled) kind = "FIGHT STALLED";
            else if (code != 0) kind = (WIFSIGNALED(status) ? "CRASH (signal " + std::to_string(WTERMSIG(status)) + ")"
                                                            : "EXIT CODE " + std::to_string(code));
            if (kind.empty()) {
                if (code == 0) ++clean;
                fs::remove_all(c.dir);
            } else {
                RunConfig rc = ConfigForSeed(c.seed, set.frames);
                std::string f = "seed " + std::to_string(c.seed) + " [" + GameFlags(rc) + " ]: " + kind + "\n" + c.summary +
                                "  replay: " + set.self + " run --seed " + std::to_string(c.seed) + " --frames " +
                                std::to_string(set.frames) + " --way-home " + std::to_string(set.wayHomeFrames) +
                                " --dir <folder>   (events: " + c.dir + "/monkey.input)\n" +
                                "  last lines of its stderr (" + c.dir + "/stderr.txt):\n" + Tail(err, 25);
                findings.push_back(f);
                std::printf("FINDING %s\n", f.c_str());
                std::fflush(stdout);
            }
            // Both vectors lose the same position to stay paired; i is not advanced, as the next
            // child has moved into it.
            running.erase(running.begin() + static_cast<long>(i));
            fds.erase(fds.begin() + static_cast<long>(i));
        }
    }
    const long seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count();
    std::printf("monkey set: %d runs of %ld frames from seed %u: %d clean, %d stalled fights allowed, %zu findings, %ld s\n",
                set.runs, set.frames, set.firstSeed, clean, stalled, findings.size(), seconds);
    std::printf("monkey set: runs that reached each screen:");
    for (const auto& [name, n] : screens) std::printf(" %s=%d", name.c_str(), n);
    std::printf("\n");
    std::fflush(stdout);
    return findings.empty();
}

}  // namespace monkey
