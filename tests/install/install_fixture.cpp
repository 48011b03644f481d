/*
 * Moves files, text and seeded noise in and out of byte vectors, runs an outside expander over
 * temporary files, and answers and lists message boxes. BoxRecorder holds no data of its own: the
 * list and the responder belong to the automation layer, so recorders alive at the same time share
 * both.
 */
#include "tests/install/install_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "tests/support/spawn.h"
#include "tests/support/test_paths.h"

namespace tolvarin::test {

namespace automation = platform::user::automation;

Bytes ReadBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, so a missing file and an empty one look
    // alike to the caller.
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
    // The standard fixes this generator's sequence, so a seed gives the same bytes with every
    // library; the low 8 bits of each draw are kept.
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
    // On failure expanded keeps what it held before; the directory and both files go with dir on
    // either return.
    if (RunToEnd({"msexpand"}, {.input = in, .output = out}) != 0)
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
    // Clears the one shared responder, even if an outer recorder is still alive: that one no
    // longer answers boxes after this.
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
