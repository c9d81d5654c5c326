// Measures how fast each program maps its first window and how much memory it takes, against
// a bare Qt window of the same size (bare_window: one word of text) started right after it,
// pair by pair:
//   startup [ROUNDS] [PROGRAM...]
// The programs and bare_window are taken from this tool's own folder. With no DISPLAY set, the
// tool starts a virtual X server of its own. For every pair it takes the time from starting the
// process to the window's map on the X server, and the peak resident memory (VmHWM) a second
// after the map; it prints the medians and the median ratio of the pairs, marks figures over
// budget (1.3 times the bare window's time, 1.2 times its memory) and then exits with status 1.
// Each program file is first dropped from the page cache: a file just written by the linker can
// sit there in large blocks that a process then maps whole, which would count pages it never
// reads; dropped, every program is read as after a restart.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double timeBudget = 1.3;
constexpr double memoryBudget = 1.2;
constexpr auto settle = std::chrono::milliseconds(1000);
constexpr auto mapTimeout = std::chrono::seconds(20);

using Clock = std::chrono::steady_clock;

std::string ownFolder()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, size_t(n));
    return path.substr(0, path.rfind('/'));
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Peak resident memory of a running process, in MB.
double peakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

void dropFromPageCache(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A virtual X server of the tool's own, for runs without a display.
class VirtualDisplay {
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~VirtualDisplay()
    {
        if (pid_ > 0)
            stop(pid_);
    }

private:
    pid_t pid_ = -1;
};

struct Run {
    double mapMs = 0;
    double peakMb = 0;
    int width = 0, height = 0;
};

class Screen {
public:
    bool connect()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr);
        if (atom) {
            pidAtom_ = atom->atom;
            free(atom);
        }
        xcb_flush(c_);
        return true;
    }
    ~Screen()
    {
        if (c_)
            xcb_disconnect(c_);
    }

    // Starts the program and waits for the first top-level window it maps.
    std::optional<Run> run(const std::vector<std::string>& command)
    {
        drain();
        std::vector<char*> argv;
        for (const std::string& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const Clock::time_point start = Clock::now();
        pid_t pid;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", argv[0]);
            return std::nullopt;
        }
        std::optional<Run> result;
        while (Clock::now() - start < mapTimeout) {
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, 20);
            if (const std::optional<xcb_window_t> w = mappedWindowOf(pid)) {
                Run r;
                r.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, *w), nullptr)) {
                    r.width = g->width;
                    r.height = g->height;
                    free(g);
                }
                std::this_thread::sleep_for(settle);
                r.peakMb = peakMegabytes(pid);
                result = r;
                break;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before showing a window\n", argv[0]);
                return std::nullopt;
            }
        }
        if (!result)
            std::fprintf(stderr, "%s showed no window\n", argv[0]);
        stop(pid);
        return result;
    }

private:
    void drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            free(e);
    }

    std::optional<xcb_window_t> mappedWindowOf(pid_t pid)
    {
        std::optional<xcb_window_t> found;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY && !found) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (m->event == root_ && !m->override_redirect && windowPid(m->window) == pid)
                    found = m->window;
            }
            free(e);
        }
        return found;
    }

    pid_t windowPid(xcb_window_t w)
    {
        pid_t pid = 0;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (r && xcb_get_property_value_length(r) == 4)
            pid = pid_t(*static_cast<uint32_t*>(xcb_get_property_value(r)));
        free(r);
        return pid;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

} // namespace

int main(int argc, char** argv)
{
    int rounds = 7;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && std::strspn(argv[i], "0123456789") == std::strlen(argv[i]))
            rounds = std::max(1, std::atoi(argv[i]));
        else
            programs.emplace_back(argv[i]);
    }
    if (programs.empty())
        programs = {"Vuzir",          "Kelvora_turkm", "Kelvora_uzb",  "Kelvora_rus", "Kelvora_qaz",
                    "Zumbakor_turkm", "Zumbakor_qq",   "Zumbakor_qaz", "Zumbakor_rus"};

    VirtualDisplay xvfb;
    if (!std::getenv("DISPLAY") && !xvfb.start()) {
        std::fprintf(stderr, "no DISPLAY and no Xvfb to start\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/startup-xdg-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    Screen screen;
    if (!screen.connect()) {
        std::fprintf(stderr, "cannot reach the X display\n");
        return 2;
    }

    const std::string folder = ownFolder();
    bool over = false;
    std::printf("%-16s %9s %9s %6s %9s %9s %6s\n", "program", "map ms", "bare ms", "ratio", "peak MB", "bare MB",
                "ratio");
    for (const std::string& name : programs) {
        const std::vector<std::string> program = {folder + "/" + name};
        dropFromPageCache(program[0]);
        dropFromPageCache(folder + "/bare_window");
        // a first run of each fills the caches and tells the window size
        const std::optional<Run> first = screen.run(program);
        if (!first) {
            over = true;
            continue;
        }
        const std::vector<std::string> bare = {folder + "/bare_window", std::to_string(first->width),
                                               std::to_string(first->height)};
        screen.run(bare);
        std::vector<double> maps, bareMaps, peaks, barePeaks, mapRatios, peakRatios;
        for (int i = 0; i < rounds; ++i) {
            const std::optional<Run> p = screen.run(program);
            const std::optional<Run> b = screen.run(bare);
            if (!p || !b)
                continue;
            maps.push_back(p->mapMs);
            bareMaps.push_back(b->mapMs);
            peaks.push_back(p->peakMb);
            barePeaks.push_back(b->peakMb);
            mapRatios.push_back(p->mapMs / b->mapMs);
            peakRatios.push_back(p->peakMb / b->peakMb);
        }
        const double mapRatio = median(mapRatios);
        const double peakRatio = median(peakRatios);
        const bool slow = mapRatio > timeBudget;
        const bool heavy = peakRatio > memoryBudget;
        over = over || slow || heavy || maps.empty();
        std::printf("%-16s %9.1f %9.1f %5.2f%s %9.1f %9.1f %5.2f%s\n", name.c_str(), median(maps), median(bareMaps),
                    mapRatio, slow ? "!" : " ", median(peaks), median(barePeaks), peakRatio, heavy ? "!" : " ");
        std::fflush(stdout);
    }
    std::printf("budget: %.1f times the bare window's time to map, %.1f times its peak memory (! marks a figure over "
                "it)\n",
                timeBudget, memoryBudget);
    return over ? 1 : 0;
}
