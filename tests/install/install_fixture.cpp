#include "tests/install/install_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <random>

#include "tests/support/test_paths.h"

extern char** environ;

namespace tolvarin::test {

namespace automation = platform::user::automation;

Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes TextBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

bool ExpandWithPeer(const Bytes& compressed, Bytes& expanded)
{
    TempDir dir("msexpand");
    const std::filesystem::path in = dir.path() / "in";
    const std::filesystem::path out = dir.path() / "out";
    WriteBytes(in, compressed);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char program[] = "msexpand";
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawnp(&child, "msexpand", &actions, nullptr, argv, environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    expanded = ReadBytes(out);
    return true;
}

BoxRecorder::BoxRecorder()
{
    automation::ClearBoxesShown();
    automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
}

BoxRecorder::~BoxRecorder()
{
    automation::SetResponder(nullptr);
}

const std::vector<automation::BoxShown>& BoxRecorder::Boxes() const
{
    return automation::BoxesShown();
}

std::vector<std::string> BoxRecorder::Summary() const
{
    std::vector<std::string> lines;
    for (const automation::BoxShown& box : Boxes())
        lines.push_back(box.caption + ": " + box.text);
    return lines;
}

}  // namespace tolvarin::test
