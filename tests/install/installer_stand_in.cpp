// Stands in for INSTALL where SETUP is tested alone: writes its own file's path and then its
// arguments, one a line, to the file that INSTALLER_STAND_IN_RECORD names, and ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    const char* record_path = std::getenv("INSTALLER_STAND_IN_RECORD");
    if (record_path == nullptr)
        return 2;
    std::ofstream record(record_path);
    record << std::filesystem::read_symlink("/proc/self/exe").string() << '\n';
    for (int i = 1; i < argc; ++i)
        record << argv[i] << '\n';
    return 0;
}
