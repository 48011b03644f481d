// A program that WinExec's tests start. Arguments: a mode, the host path of a record file, and
// anything else. After a short delay it writes its show state and arguments to the record, tells
// its starter it is ready (mode "ready") and stays a while, or just ends (mode "exit").
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/kernel/startup_signal.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string mode = argv[1];
    {
        std::ofstream record(argv[2]);
        record << kernel::StartupShowState();
        for (int i = 3; i < argc; ++i)
            record << '|' << argv[i];
    }
    if (mode != "ready")
        return 0;
    kernel::SignalStarter();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return 0;
}
