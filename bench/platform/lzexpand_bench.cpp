// Expanding a 4 MB compressed file made by mscompress: our decoder from memory, our LZCopy
// between real files (the destination synced and renamed into place), and the peer msexpand
// as a process reading the file and writing to /dev/null; all in wall-clock time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/lzexpand/lz_copy.h"
#include "platform/lzexpand/lzexpand.h"
#include "platform/rtl/dos_path.h"
#include "tests/platform/lzexpand/memory_streams.h"

// Three benchmarks expand the same compressed file, which a fixture shared by all of them builds
// on first use by generating text and running mscompress on it. Files() hands out that fixture, so
// its preparation falls before the timed loops and happens once. Spawn runs the external tools and
// reports whether they exited with status 0. Each benchmark counts kPlainSize bytes per iteration,
// the expanded size, so the three throughputs compare directly.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// 4 << 20 is 4,194,304 bytes, the least amount of text the fixture generates.
constexpr std::size_t kPlainSize = 4 << 20;

// Accepts everything and stores nothing, so the memory benchmark pays for no output buffer or
// file.
class DiscardingSink final : public lzexpand::ByteSink {
public:
    bool Write(const BYTE*, std::size_t) override { return true; }
};

// A null input or output adds no redirection, and the child then inherits that stream from the
// benchmark. The arguments come by value because argv needs writable character pointers that stay
// valid until the spawn call returns.
bool Spawn(std::vector<std::string> arguments, const char* input, const char* output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input != nullptr)
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
    if (output != nullptr)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: child and status mean something only after a successful start and wait,
    // and a child ended by a signal fails WIFEXITED.
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder with the plain text and its compressed form, made once.
struct Fixture {
    Fixture()
    {
        folder = fs::temp_directory_path() / ("lzexpand-bench-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const char* words[] = {"stereogram ", "depth ", "pattern ", "figure\n", "palette ", "movie ", "install "};
        // The fixed seed gives the same word sequence on each run, so timings of different runs
        // cover the same text. The loop may pass kPlainSize by up to 10 bytes, as the longest word
        // has 11.
        std::mt19937 random(5);
        std::string text;
        while (text.size() < kPlainSize)
            text += words[random() % std::size(words)];
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before mscompress opens it.
        std::ofstream(folder / "plain.txt", std::ios::binary) << text;
        Spawn({"mscompress", (folder / "plain.txt").string()}, nullptr, nullptr);
        compressed_path = folder / "plain.txt_";
        std::ifstream in(compressed_path, std::ios::binary);
        compressed.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Fixture() { fs::remove_all(folder); }

    fs::path folder;
    fs::path compressed_path;
    std::vector<BYTE> compressed;
};

Fixture& Files()
{
    // Built on the first call and destroyed at normal program exit, which removes the folder.
    static Fixture fixture;
    return fixture;
}

void BM_ExpandFromMemory(benchmark::State& state)
{
    const std::vector<BYTE>& compressed = Files().compressed;
    for (auto _ : state) {
        // Source and sink are made anew each time, so every iteration expands from the first
        // compressed byte.
        lzexpand::test::MemorySource source(compressed);
        DiscardingSink sink;
        benchmark::DoNotOptimize(lzexpand::CopyExpanding(source, sink));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPlainSize));
}
BENCHMARK(BM_ExpandFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LzCopyFiles(benchmark::State& state)
{
    const std::string source = rtl::DosPath(Files().compressed_path);
    const std::string destination = rtl::DosPath(Files().folder / "expanded.txt");
    for (auto _ : state) {
        const HFILE from = LZOpenFile(source.c_str(), nullptr, OF_READ);
        const HFILE to = LZOpenFile(destination.c_str(), nullptr, OF_CREATE);
        benchmark::DoNotOptimize(LZCopy(from, to));
        // Both closes stay inside the loop, so their cost is part of the measured copy.
        LZClose(from);
        LZClose(to);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPlainSize));
}
BENCHMARK(BM_LzCopyFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerMsexpand(benchmark::State& state)
{
    const std::string source = Files().compressed_path.string();
    for (auto _ : state)
        benchmark::DoNotOptimize(Spawn({"msexpand"}, source.c_str(), "/dev/null"));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPlainSize));
}
// Real time is needed here because the work happens in a child process, whose CPU time is not the
// benchmark thread's.
BENCHMARK(BM_PeerMsexpand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
