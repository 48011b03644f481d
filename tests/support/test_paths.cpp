/*
 * Takes the fixed locations from environment variables and makes temporary directories under the
 * system's folder. TempDir ties such a directory to an object's lifetime, while MakeTempDirectory
 * alone leaves the removal to its caller.
 */
#include "tests/support/test_paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tolvarin::test {

namespace {
std::filesystem::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable counts as unset, since it would otherwise pass as an empty path.
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) + " is not set (run the tests through ctest)");
    return value;
}
}  // namespace

std::filesystem::path SourceDir() { return FromEnvironment("TOLVARIN_SOURCE_DIR"); }
std::filesystem::path BinDir() { return FromEnvironment("TOLVARIN_BIN_DIR"); }

std::filesystem::path MakeTempDirectory(const std::string& stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory for " + stem);
    return buffer.data();
}

std::string FileContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TempDir::TempDir(const std::string& stem) : path_(MakeTempDirectory(stem)) {}

TempDir::~TempDir()
{
    // The overload with an error code reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tolvarin::test
