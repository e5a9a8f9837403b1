#include "bench/start_up.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace minaris::bench {

namespace {

using Stopwatch = std::chrono::steady_clock;

// Starts a program with the two environment variables given (the same one
// twice for one), its output thrown away.
pid_t startProgram(const std::vector<const char*>& argv, const char* variable, const char* value,
                   const char* secondVariable, const char* secondValue)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv(variable, value, 1);
        setenv(secondVariable, secondValue, 1);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execvp(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    return pid;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A virtual X server of the bench's own, on the display it picks.
class VirtualServer {
public:
    VirtualServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        std::fflush(stdout);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int devNull = open("/dev/null", O_RDWR);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        char number[16] = {};
        if (poll(&ready, 1, 10000) == 1 && read(fds[0], number, sizeof number - 1) > 0)
            display_ = ":" + std::to_string(std::atoi(number));
        close(fds[0]);
    }
    ~VirtualServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace

double instructionsToIdle(const std::string& program)
{
    QTemporaryDir folder;
    const std::string outFile = "--callgrind-out-file=" + folder.filePath(QStringLiteral("callgrind.out")).toStdString();
    const pid_t pid =
        startProgram({"valgrind", "--tool=callgrind", outFile.c_str(), program.c_str(), nullptr}, "QT_QPA_PLATFORM",
                     "offscreen", "QT_QPA_PLATFORM", "offscreen");
    if (pid < 0)
        return -1;
    // Under callgrind a start-up takes a few seconds; a program still running
    // after ten has long sat waiting for its player, and ends on SIGTERM with
    // its counts written.
    int status = 0;
    for (int tenth = 0; tenth < 100 && waitpid(pid, &status, WNOHANG) == 0; ++tenth)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    double instructions = -1;
    if (std::FILE* counts = std::fopen(folder.filePath(QStringLiteral("callgrind.out")).toLocal8Bit().constData(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, counts)) {
            if (std::sscanf(line, "totals: %lf", &instructions) == 1)
                break;
        }
        std::fclose(counts);
    }
    return instructions;
}

std::set<std::string> librariesToIdle(const std::string& program)
{
    QTemporaryDir folder;
    // The linker writes its account to a file of this name with the
    // process's number after it.
    const std::string account = folder.filePath(QStringLiteral("loaded")).toStdString();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LD_DEBUG", "files", 1);
        setenv("LD_DEBUG_OUTPUT", account.c_str(), 1);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return {};
    // Unlike under callgrind, a start-up takes a fraction of a second here.
    int status = 0;
    for (int tenth = 0; tenth < 20 && waitpid(pid, &status, WNOHANG) == 0; ++tenth)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    // Lines such as "file=libQt6Svg.so.6 [0];  needed by ...", one for each
    // library as it is loaded, whether needed at the start or opened later.
    std::set<std::string> libraries;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        std::FILE* lines = std::fopen(folder.filePath(name).toLocal8Bit().constData(), "r");
        if (!lines)
            continue;
        char line[1024];
        while (std::fgets(line, sizeof line, lines)) {
            const char* file = std::strstr(line, "file=");
            if (!file || !std::strstr(line, " by "))
                continue;
            file += 5;
            std::string path(file, std::strcspn(file, " "));
            libraries.insert(path.substr(path.rfind('/') + 1));
        }
        std::fclose(lines);
    }
    return libraries;
}

std::vector<double> secondsToMappedWindow(const std::vector<std::string>& programs, int runs)
{
    VirtualServer server;
    if (server.display().empty())
        return {};
    xcb_connection_t* connection = nullptr;
    for (int attempt = 0; attempt < 50; ++attempt) {
        connection = xcb_connect(server.display().c_str(), nullptr);
        if (!xcb_connection_has_error(connection))
            break;
        xcb_disconnect(connection);
        connection = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!connection)
        return {};
    // Without a window manager a program's window is a child of the root, and
    // its mapping is told to whoever watches the root's children.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t which = (turn + std::size_t(run)) % programs.size();
            while (xcb_generic_event_t* stale = xcb_poll_for_event(connection))
                std::free(stale);
            const auto start = Stopwatch::now();
            const pid_t pid = startProgram({programs[which].c_str(), nullptr}, "DISPLAY", server.display().c_str(),
                                           "QT_QPA_PLATFORM", "xcb");
            double seconds = -1;
            pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
            while (seconds < 0 && std::chrono::duration<double>(Stopwatch::now() - start).count() < 10) {
                xcb_generic_event_t* event = xcb_poll_for_event(connection);
                if (!event) {
                    poll(&readable, 1, 100);
                    continue;
                }
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
                    seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
                std::free(event);
            }
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            times[which].push_back(seconds);
            // The server lets go of the program's windows before the next run.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    xcb_disconnect(connection);
    std::vector<double> medians;
    for (const std::vector<double>& each : times)
        medians.push_back(median(each));
    return medians;
}

}  // namespace minaris::bench
