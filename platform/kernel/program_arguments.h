// The arguments a program's entry receives: a host path of an existing file or folder (absolute,
// or relative to the working directory), or of a new file in an existing folder, becomes the DOS
// path of the same place (Z:\HOME\ANN\FILMS\TRIO.VMV in the file system's case), so that a
// program started from a shell with Linux paths sees the DOS paths it works with. Every other
// argument passes in the code page's spelling of its host text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// The DOS form of one argument as described above.
std::string DosArgument(std::string_view argument);

class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    int Count() const { return int(texts_.size()); }
    // The arguments (the program's name first, unchanged), followed by a null pointer.
    char** Values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

}  // namespace kernel
