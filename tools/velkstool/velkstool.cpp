// velkstool: a stereogram made by the program's own generator, without a display.
//   velkstool figure INDEX OUT.bmp [KEY=VALUE ...]   the stereogram of figure INDEX (0 to 22)
//   velkstool picture DEPTH OUT.bmp [KEY=VALUE ...]  the stereogram of the picture file DEPTH
// KEY is a settings field (dx dy da zmax zmin w h gapValue DepthSel Marker UseBMP ShiftDir),
// "pattern" (the pattern's index) or "patterns" (the folder of pat00.gif ..., by default the
// velkspat folder beside this program). The result is written as BMP. Every message box goes to
// standard error as "CAPTION: TEXT"; the exit code is 0 on success and 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "figures/numbelor.h"
#include "graphics/graph_io.h"
#include "platform/host/display.h"
#include "platform/kernel/module_file_name.h"
#include "platform/kernel/library.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/int16.h"
#include "platform/user/automation.h"
#include "tools/velkstool/tool_frame.h"

namespace {

namespace automation = platform::user::automation;

std::string DosName(const std::string& host_path) { return rtl::DosPath(std::filesystem::absolute(host_path)); }

std::int16_t* SettingNamed(TVelksSettings& settings, const std::string& key)
{
    const std::map<std::string, std::int16_t*> fields = {
        {"dx", &settings.dx},         {"dy", &settings.dy},           {"da", &settings.da},
        {"zmax", &settings.zmax},     {"zmin", &settings.zmin},       {"w", &settings.w},
        {"h", &settings.h},           {"gapValue", &settings.gapValue}, {"DepthSel", &settings.DepthSel},
        {"Marker", &settings.Marker}, {"UseBMP", &settings.UseBMP},   {"ShiftDir", &settings.ShiftDir},
    };
    const auto found = fields.find(key);
    return found != fields.end() ? found->second : nullptr;
}

struct Options {
    std::string patterns;
    std::int16_t pattern = 0;
};

bool ParseSettings(int argc, char** argv, TVelksSettings& settings, Options& options)
{
    for (int i = 4; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "velkstool: %s is not KEY=VALUE\n", argv[i]);
            return false;
        }
        const std::string key = argument.substr(0, equals);
        const std::string value = argument.substr(equals + 1);
        if (key == "patterns") {
            options.patterns = DosName(value);
            continue;
        }
        char* end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0') {
            std::fprintf(stderr, "velkstool: %s needs a number\n", key.c_str());
            return false;
        }
        if (key == "pattern") {
            options.pattern = rtl::Wrap16(number);
        } else if (std::int16_t* field = SettingNamed(settings, key)) {
            *field = rtl::Wrap16(number);
        } else {
            std::fprintf(stderr, "velkstool: unknown setting %s\n", key.c_str());
            return false;
        }
    }
    return true;
}

std::string DefaultPatternFolder()
{
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    return DosName((program.parent_path() / "velkspat").string());
}

int Run(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc < 4 || (command != "figure" && command != "picture")) {
        std::fputs("usage: velkstool figure INDEX OUT.bmp [KEY=VALUE ...]\n"
                   "       velkstool picture DEPTH OUT.bmp [KEY=VALUE ...]\n",
                   stderr);
        return 1;
    }
    kernel::LoadImports();
    _InitFigureTitles();
    TVelksToolApp application;
    application.InitInstance();
    TVelksToolFrame& frame = *application.Frame;
    Options options;
    options.patterns = DefaultPatternFolder();
    if (!ParseSettings(argc, argv, frame.Settings, options))
        return 1;
    if (!frame.LoadPatterns(options.patterns, options.pattern)) {
        std::fprintf(stderr, "velkstool: no pattern in %s\n", options.patterns.c_str());
        return 1;
    }
    TVelksWnd* window = nullptr;
    if (command == "figure") {
        char* end = nullptr;
        const long index = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || index < 0 || index > 22) {
            std::fputs("velkstool: INDEX is 0 to 22\n", stderr);
            return 1;
        }
        window = frame.MakeFigure(static_cast<std::int16_t>(index));
    } else {
        window = frame.MakeFromPicture(DosName(argv[2]));
    }
    if (window == nullptr)
        return 1;
    TGraphIO writer(frame.HWindow, window->HWindow);
    writer.SetGraphicFormat(kFormatBmp);
    BITMAP description = window->SaveDescription();
    const std::string output = DosName(argv[3]);
    return writer.Write_File(output.c_str(), description, window->Picture, window->Palette) == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    platform::host::UseOffscreenDisplay();
    automation::AnswerBoxesOnStandardError();
    return Run(argc, argv);
}
