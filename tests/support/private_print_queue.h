// A real print queue for tests, apart from the machine's printing: a private CUPS scheduler in a
// temporary folder, started by the test and ended with it, with one queue whose backend keeps
// every job it receives as a file. The process's CUPS_SERVER points at the scheduler, so Qt's
// print support (and a program the test starts) prints there. Needs root (the scheduler runs
// its jobs as the lp user) and Debian's cups-daemon and cups-client.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tolvarin::test {

class PrivatePrintQueue {
public:
    // Starts the scheduler and adds the queue as the default printer; Running() tells whether
    // that worked and Why() what failed.
    explicit PrivatePrintQueue(const std::string& queue = "TestQueue");
    // Ends the scheduler by its process id and removes its folder.
    ~PrivatePrintQueue();
    PrivatePrintQueue(const PrivatePrintQueue&) = delete;
    PrivatePrintQueue& operator=(const PrivatePrintQueue&) = delete;

    bool Running() const { return scheduler_ != 0 && why_.empty(); }
    const std::string& Why() const { return why_; }
    const std::string& Queue() const { return queue_; }
    // Where the backend writes the job's data.
    std::filesystem::path CapturedJob() const { return folder_ / "out" / "job"; }
    // Waits until every job of the queue is done and the captured file is complete; false after
    // the timeout.
    bool WaitForJob(int timeout_ms = 20000) const;

private:
    // Runs a CUPS client command with the scheduler's address; true on exit status 0.
    bool Client(const std::string& command) const;

    std::string queue_;
    std::filesystem::path folder_;
    std::string why_;
    pid_t scheduler_ = 0;
};

}  // namespace tolvarin::test
