// Benchmark programs that touch files or windows run in a private platform prefix without a
// display: a temporary folder, which also holds the files they write and goes when they end.
#pragma once

#include <filesystem>

namespace bench {

// The folder of this run.
const std::filesystem::path& Folder();

// Makes the folder, runs the benchmarks the command line selects and removes the folder.
int RunInPrivateFolder(int argc, char** argv);

}  // namespace bench
