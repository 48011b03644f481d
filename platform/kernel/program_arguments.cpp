#include "platform/kernel/program_arguments.h"

#include <filesystem>
#include <system_error>

#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_path.h"

namespace kernel {

namespace {
bool NamesAPlace(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return true;
    // A new file: its folder exists.
    const std::filesystem::path folder = path.parent_path();
    return path.is_absolute() && path.has_filename() && !folder.empty() && std::filesystem::is_directory(folder, error);
}
}  // namespace

std::string DosArgument(std::string_view argument)
{
    if (argument.empty() || argument.find('\\') != std::string_view::npos)
        return rtl::CodePageFromUtf8(argument);
    const std::filesystem::path path{std::string(argument)};
    if (!NamesAPlace(path))
        return rtl::CodePageFromUtf8(argument);
    return rtl::DosPath(path);
}

ProgramArguments::ProgramArguments(int argc, char** argv)
{
    for (int i = 0; i < argc && argv[i] != nullptr; ++i)
        texts_.push_back(i == 0 ? std::string(argv[i]) : DosArgument(argv[i]));
    for (std::string& text : texts_)
        pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
}

}  // namespace kernel
