/*
 * Creates a unique temporary folder, points the platform prefix at it, runs the selected
 * benchmarks and then deletes it.
 */
#include "bench/support/private_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/host/display.h"

namespace bench {

namespace {
std::filesystem::path folder;
}

const std::filesystem::path& Folder() { return folder; }

int RunInPrivateFolder(int argc, char** argv)
{
    platform::host::UseOffscreenDisplay();
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvarin-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    if (mkdtemp(pattern.data()) == nullptr)
        return 1;
    folder = pattern;
    setenv("TOLVARIN_PREFIX", pattern.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

}  // namespace bench
