// A print server of the test's own with a PDF printer as its default.
#include "tests/qt/pdf_printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs a private CUPS server for one test process and collects the PDFs its printer writes. The
// constructor calls start(), which writes the configuration into the temporary folder, points
// CUPS_SERVER at a socket there, forks the server, polls until it answers and then adds the queue.
// When a step fails, the reason stays in failure_ and stop() undoes what was begun. The queue name
// carries the process id and ties together the settings file in /etc/cups, the device address and
// the lpadmin calls. waitForPdf then polls the output folder and notes in taken_ what it has
// handed out.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Waits for the process to end; false when it had not ended within the time.
bool AwaitExit(pid_t pid, std::chrono::milliseconds timeout, int* status) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        // waitpid gives 0 while the child still runs. An error other than EINTR, such as ECHILD
        // for a child already reaped, leaves nothing to wait for and counts as ended.
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Starts the print server in the foreground; it is stopped by the system should this process end
// without stopping it.
pid_t StartServer(const std::vector<std::string>& arguments) {
    // The array is built before the fork, so the child need not allocate memory. Its pointers
    // borrow from the arguments, which outlive the execv call.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died between fork and prctl, its death signal can no longer arrive; the
        // changed parent id shows that case.
        if (getppid() != parent) {
            _exit(1);
        }
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
        // from the parent, which sees merely a server that never comes up.
        _exit(127);
    }
    return pid;
}

// Removes the queue settings that test processes which are gone left behind.
void RemoveStaleQueueSettings(const std::string& prefix) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/etc/cups", error)) {
        const std::string name = entry.path().filename().string();
        const std::string start = "cups-pdf-" + prefix;
        if (name.rfind(start, 0) != 0 || entry.path().extension() != ".conf") {
            continue;
        }
        // The 5 is the length of ".conf": "cups-pdf-ZovuridTest4711.conf" leaves "4711".
        const std::string pid = name.substr(start.size(), name.size() - start.size() - 5);
        // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH proves it
        // gone, so the settings of test processes still running are kept.
        if (pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty() &&
            kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) {
            fs::remove(entry.path(), error);
        }
    }
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    WriteFileBytes(path, text);
}

// The PDF printer's own settings for one queue: its files go to the folder given.
fs::path QueueSettingsPath(const std::string& queue) {
    return fs::path("/etc/cups") / ("cups-pdf-" + queue + ".conf");
}

constexpr const char* kServer = "/usr/sbin/cupsd";
// The queues of the test processes are named by this and the process id.
constexpr const char* kQueuePrefix = "ZovuridTest";

} // namespace

std::string PdfText(const fs::path& pdf) {
    std::string text;
    RunProgram({"pdftotext", "-layout", pdf.string(), "-"}, &text);
    return text;
}

void UseNoPrintServer(const TempFolder& folder) {
    // PRINTER and LPDEST are cleared as well, because either could name a default destination.
    setenv("CUPS_SERVER", (folder / "no-server.sock").c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
}

PdfPrinter::PdfPrinter() : queue_(kQueuePrefix + std::to_string(getpid())) {
    // Set before start(), so that stop() knows the path however early start() gives up.
    queueSettings_ = QueueSettingsPath(queue_);
    if (!start()) {
        stop();
    }
}

PdfPrinter::~PdfPrinter() {
    stop();
}

bool PdfPrinter::start() {
    if (geteuid() != 0) {
        failure_ = "the PDF printer's back end runs only for root";
        return false;
    }
    RemoveStaleQueueSettings(kQueuePrefix);
    const fs::path root = folder_.path();
    for (const char* folder : {"conf", "spool", "cache", "state", "log", "pdf", "pdf-spool"}) {
        fs::create_directories(root / folder);
    }
    fs::create_directories(root / "tmp");
    // The filters run as another user: they must reach the spool and write the temporary folder.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root / "tmp", fs::perms::all | fs::perms::sticky_bit);
    const std::string socket = (root / "cups.sock").string();
    // The server listens on a socket in the temporary folder alone, so it takes no network port
    // from a server already on the machine. The open policy lets lpadmin work without a password.
    WriteLines(root / "conf/cupsd.conf",
               {"Listen " + socket, "LogLevel warn", "Browsing No", "WebInterface No",
                "DefaultAuthType None", "<Location />", "  Order allow,deny", "  Allow all",
                "</Location>", "<Policy default>", "  JobPrivateAccess all",
                "  JobPrivateValues none", "  SubscriptionPrivateAccess all",
                "  SubscriptionPrivateValues none", "  <Limit All>", "    Order deny,allow",
                "    Allow all", "  </Limit>", "</Policy>"});
    WriteLines(root / "conf/cups-files.conf",
               {"ServerRoot " + (root / "conf").string(),
                "RequestRoot " + (root / "spool").string(), "CacheDir " + (root / "cache").string(),
                "StateDir " + (root / "state").string(), "TempDir " + (root / "tmp").string(),
                "AccessLog " + (root / "log/access_log").string(),
                "ErrorLog " + (root / "log/error_log").string(),
                "PageLog " + (root / "log/page_log").string(),
                "Printcap " + (root / "state/printcap").string(), "SystemGroup root"});
    // Out and AnonDirName name the same folder, so jobs of known and unknown users both land where
    // waitForPdf looks.
    WriteLines(queueSettings_,
               {"Out " + (root / "pdf").string(), "AnonDirName " + (root / "pdf").string(),
                "Spool " + (root / "pdf-spool").string(), "Log " + (root / "log").string()});
    // Set before the lpstat and lpadmin runs below, which name no server themselves.
    setenv("CUPS_SERVER", socket.c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    if (!fs::exists(kServer)) {
        failure_ = std::string(kServer) + " is missing (./dev.sh test installs cups)";
        return false;
    }
    // With -f the server stays in the foreground, so the forked process id remains the one stop()
    // must signal.
    server_ = StartServer({kServer, "-f", "-c", (root / "conf/cupsd.conf").string(), "-s",
                           (root / "conf/cups-files.conf").string()});
    if (server_ < 0) {
        failure_ = "the print server could not be started";
        return false;
    }
    bool running = false;
    // A hundred attempts with 100 ms between them give the server at least 10 seconds; lpstat runs
    // only once the socket exists.
    for (int attempt = 0; attempt < 100 && !running; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        running = fs::exists(socket) && RunProgram({"lpstat", "-r"}) == 0;
    }
    if (!running) {
        failure_ = "the print server did not come up; see " + (root / "log/error_log").string();
        return false;
    }
    const std::string device = "cups-pdf:/" + queue_;
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // it would ask for encryption.
    if (RunProgram({"lpadmin", "-p", queue_, "-v", device, "-m",
                    "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-E", "-o",
                    "pdftops-renderer-default=pdftocairo"}) != 0 ||
        RunProgram({"lpadmin", "-d", queue_}) != 0) {
        failure_ = "the PDF printer could not be set up (./dev.sh test installs "
                   "printer-driver-cups-pdf)";
        return false;
    }
    return true;
}

void PdfPrinter::stop() {
    // The guard matters because kill with -1 would signal every process this one may signal.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        int status = 0;
        if (!AwaitExit(server_, std::chrono::seconds(5), &status)) {
            kill(server_, SIGKILL);
            AwaitExit(server_, std::chrono::seconds(5), &status);
        }
        // After a failed start the destructor calls stop() a second time; the -1 keeps that call
        // from signalling a process id that is no longer the server's.
        server_ = -1;
    }
    std::error_code ignored;
    // This file lies in /etc/cups, outside the temporary folder, so it has to be removed by
    // itself.
    fs::remove(queueSettings_, ignored);
    unsetenv("CUPS_SERVER");
}

fs::path PdfPrinter::waitForPdf(std::chrono::seconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "pdf", error)) {
            // A file still being written does not read as a PDF yet.
            std::string info;
            // The cheap tests come first, so pdfinfo runs only for PDFs not yet given out.
            if (entry.path().extension() == ".pdf" && !taken_.contains(entry.path()) &&
                RunProgram({"pdfinfo", entry.path().string()}, &info) == 0) {
                taken_.insert(entry.path());
                return entry.path();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}
