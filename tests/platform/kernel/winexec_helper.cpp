// A program that WinExec's tests start. Arguments: a mode, the host path of a record file, and
// anything else. After a short delay it writes its show state and arguments to the record; then
// in mode "ready" it tells its starter it is ready and stays a while, in mode "parent" it starts
// itself in mode "ready" (record file name + ".child") and ends, in mode "exit" it just ends.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/kernel/startup_signal.h"
#include "platform/kernel/win_exec.h"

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
    if (mode == "parent") {
        const std::string child = "winexec_helper ready " + std::string(argv[2]) + ".child";
        return WinExec(child.c_str(), SW_SHOW) >= 32 ? 0 : 1;
    }
    if (mode != "ready")
        return 0;
    kernel::SignalStarter();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return 0;
}
