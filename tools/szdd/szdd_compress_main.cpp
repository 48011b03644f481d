// szdd-compress <file> <compressed file>: writes the compressed form of the file, which the
// installation programs expand. The name's last character recorded is the file's own.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/szdd/szdd_compress.h"

// Returns 2 for wrong usage and 1 when reading or writing fails. The output is built under a
// temporary name and renamed only once complete, so a failed write leaves an existing target as it
// was.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: szdd-compress <file> <compressed file>\n");
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "szdd-compress: cannot read %s\n", source.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> plain{std::istreambuf_iterator<char>(in), {}};
    const std::vector<std::uint8_t> packed = szdd::Compress(plain, source.back());
    const std::string target = argv[2];
    const std::string temporary = target + ".part";
    {
        // The inner block closes the stream before the rename, which Windows refuses for a file
        // held open this way.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
        // A stream keeps its failed state, so this one test covers opening, writing and flushing;
        // without the flush, an error in buffered data would surface only at closing, unnoticed.
        if (!out.flush()) {
            std::fprintf(stderr, "szdd-compress: cannot write %s\n", temporary.c_str());
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::fprintf(stderr, "szdd-compress: cannot write %s\n", target.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
