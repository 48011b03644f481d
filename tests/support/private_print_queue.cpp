/*
 * Builds a CUPS scheduler whose configuration, spool, logs and socket lie in one temporary folder,
 * and takes it down again. The constructor's order matters: folders, links to the installed CUPS
 * programs plus one backend of its own, the configuration, the scheduler, and the queue only once
 * the socket exists. A failed start or queue setup leaves its reason in why_, and the destructor
 * ends and removes what exists by then. A job passes from the client through the scheduler to the
 * capture backend, whose finished file WaitForJob looks for.
 */
#include "tests/support/private_print_queue.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/spawn.h"
#include "tests/support/test_paths.h"

namespace tolvarin::test {

namespace {

namespace fs = std::filesystem;

constexpr char kCupsLibraries[] = "/usr/lib/cups";

// Called without arguments the backend names its device; otherwise it copies the job (the
// sixth argument, or standard input) to the path after the device URI's scheme.
constexpr char kCaptureBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'file capture "Unknown" "Job capture"'; exit 0; fi
out="${DEVICE_URI#*:}"
if [ -n "$6" ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi
mv "$out.part" "$out"
)";

// The mode is set after writing, so the process's umask has no say in it; the backend script needs
// its execute bits.
void Write(const fs::path& path, const std::string& text, fs::perms perms = fs::perms(0644))
{
    std::ofstream(path) << text;
    fs::permissions(path, perms);
}

// The configuration says User lp, so the folders the scheduler's jobs write to must belong to that
// account.
void GiveToLp(const fs::path& path)
{
    if (const passwd* lp = getpwnam("lp"))
        chown(path.c_str(), lp->pw_uid, lp->pw_gid);
}

// The condition is tested before the clock, so one that already holds succeeds even with a timeout
// of 0.
bool WaitFor(const auto& ready, int timeout_ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace

PrivatePrintQueue::PrivatePrintQueue(const std::string& queue) : queue_(queue)
{
    if (geteuid() != 0) {
        why_ = "the private scheduler needs root";
        return;
    }
    folder_ = MakeTempDirectory("print-queue");
    // mkdtemp gives the folder mode 0700, which would keep lp from reaching anything below it.
    fs::permissions(folder_, fs::perms(0755));
    for (const char* sub : {"serverbin/backend", "out", "spool", "cache", "state", "log"})
        fs::create_directories(folder_ / sub);
    for (const char* sub : {"out", "spool", "cache", "state", "log"})
        GiveToLp(folder_ / sub);

    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kCupsLibraries, error))
        if (entry.path().filename() != "backend")
            fs::create_symlink(entry.path(), folder_ / "serverbin" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(kCupsLibraries) / "backend", error))
        fs::create_symlink(entry.path(), folder_ / "serverbin" / "backend" / entry.path().filename());
    Write(folder_ / "serverbin" / "backend" / "capture", kCaptureBackend, fs::perms(0755));

    const std::string root = folder_.string();
    Write(folder_ / "cupsd.conf", "Listen " + root + "/cups.sock\nLogLevel warn\n"
                                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                  "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n");
    Write(folder_ / "cups-files.conf",
          "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nCacheDir " + root + "/cache\nStateDir " + root +
              "/state\nAccessLog " + root + "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root +
              "/log/page_log\nServerBin " + root + "/serverbin\nDataDir /usr/share/cups\n"
              "User lp\nGroup lp\nSystemGroup root\n");

    const std::string config = (folder_ / "cupsd.conf").string(), files = (folder_ / "cups-files.conf").string();
    // With -f cupsd stays in the foreground, so this process id remains the scheduler's and the
    // destructor can signal and reap it.
    const pid_t pid = Spawn({"cupsd", "-f", "-c", config, "-s", files}, {.input = ""});
    if (pid == 0) {
        why_ = "cupsd could not be started (cups-daemon installed?)";
        return;
    }
    // Set before the steps that can still fail, so the destructor ends the scheduler even when
    // Running() is false.
    scheduler_ = pid;
    setenv("CUPS_SERVER", (folder_ / "cups.sock").c_str(), 1);
    if (!WaitFor([&] { return fs::exists(folder_ / "cups.sock"); }, 10000)) {
        why_ = "the scheduler made no socket";
        return;
    }
    // The backend cuts the device URI after its first colon: capture:/tmp/q/out/job becomes
    // /tmp/q/out/job.
    if (!Client("lpadmin -p " + queue_ + " -E -v capture:" + CapturedJob().string() + " -m raw") ||
        !Client("lpadmin -d " + queue_))
        why_ = "lpadmin could not add the queue";
}

PrivatePrintQueue::~PrivatePrintQueue()
{
    if (scheduler_ != 0) {
        kill(scheduler_, SIGTERM);
        int status = 0;
        // The condition also reaps the scheduler. After 5 seconds SIGKILL follows, which cannot be
        // ignored, so the blocking waitpid returns.
        if (!WaitFor([&] { return waitpid(scheduler_, &status, WNOHANG) == scheduler_; }, 5000)) {
            kill(scheduler_, SIGKILL);
            waitpid(scheduler_, &status, 0);
        }
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

bool PrivatePrintQueue::Client(const std::string& command) const
{
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

bool PrivatePrintQueue::WaitForJob(int timeout_ms) const
{
    return WaitFor(
        [&] {
            // The backend renames its .part file only when the copy is done, so a file of this
            // name is never half written.
            return fs::exists(CapturedJob()) &&
                   std::system(("test -z \"$(lpstat -o " + queue_ + " 2>/dev/null)\"").c_str()) == 0;
        },
        timeout_ms);
}

}  // namespace tolvarin::test
