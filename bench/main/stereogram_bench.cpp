// The stereogram generator in-process, figure and picture stereograms at 400 x 400 and
// 1200 x 1200, against netpbm's pamstereogram on a depth map of the same size (a process run
// per stereogram, reading the map and writing to /dev/null).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/support/private_folder.h"
#include "graphics/graph_io.h"
#include "platform/gdi/device_context.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "tools/velkstool/tool_frame.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int16_t kPyramids = 10;

// The program's frame with the built pattern set, made once. Message boxes, which a run that
// works shows none of, go unanswered.
TVelksToolFrame& Frame()
{
    static TVelksToolFrame* frame = [] {
        platform::user::automation::SetResponder([](const platform::user::automation::BoxShown&) { return 1; });
        static TVelksToolApp application;
        application.InitInstance();
        const fs::path bin = fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin";
        application.Frame->LoadPatterns(rtl::DosPath(bin / "velkspat"), 0);
        return application.Frame;
    }();
    return *frame;
}

// A grey depth map of size x size: a raised disc on a slope, as PGM and as an 8-bit BMP.
fs::path DepthMap(int size, const char* extension)
{
    const fs::path& folder = bench::Folder();
    const fs::path pgm = folder / ("depth" + std::to_string(size) + ".pgm");
    if (!fs::exists(pgm)) {
        std::ofstream out(pgm, std::ios::binary);
        out << "P5\n" << size << " " << size << "\n255\n";
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const double r = std::hypot(x - size / 2.0, y - size / 2.0) / size;
                out.put(static_cast<char>(r < 0.3 ? 200 : 60 + 80 * x / size));
            }
        }
        out.close();
        const std::string convert = "convert '" + pgm.string() + "' -type Palette BMP3:'" +
                                    (folder / ("depth" + std::to_string(size) + ".bmp")).string() + "'";
        if (std::system(convert.c_str()) != 0)
            std::fprintf(stderr, "cannot convert the depth map\n");
    }
    return folder / ("depth" + std::to_string(size) + extension);
}

void BM_FigureStereogram(benchmark::State& state)
{
    TVelksToolFrame& frame = Frame();
    frame.Settings.w = frame.Settings.h = static_cast<std::int16_t>(state.range(0));
    TVelksWnd* window = frame.MakeFigure(kPyramids);
    for (auto _ : state) {
        window->MakeFromFigure(static_cast<std::int16_t>(-(kPyramids + 1)));
        if (!window->Picture)
            state.SkipWithError("no stereogram made");
    }
    window->ShutDownWindow();
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_FigureStereogram)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PictureStereogram(benchmark::State& state)
{
    TVelksToolFrame& frame = Frame();
    frame.Settings.DepthSel = 2;  // by brightness, as the grey map means it
    const std::string path = rtl::DosPath(DepthMap(static_cast<int>(state.range(0)), ".bmp"));
    TGraphIO reader(frame.HWindow, frame.HWindow);
    auto* source = new TVelksWnd(*frame.GetClientWindow(), path.c_str(), frame.HWindow, HBITMAP(), 200, 20, 16,
                                 &frame.Settings);
    source->Create();
    const HBITMAP bitmap = reader.Read_File(path.c_str());
    source->Palette = reader.GetPalette();
    source->SetBitmap(bitmap);
    for (auto _ : state) {
        TMakeRequest request;
        request.gap = frame.Settings.gapValue;
        request.palette = frame.PatternPalette();
        source->MakeFromBitmap(&request);
        if (!request.result)
            state.SkipWithError("no stereogram made");
        DeleteObject(request.result);
    }
    source->SetSaved(1);
    source->ShutDownWindow();
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_PictureStereogram)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerPamstereogram(benchmark::State& state)
{
    const std::string command = "pamstereogram '" + DepthMap(static_cast<int>(state.range(0)), ".pgm").string() +
                                "' > /dev/null 2>&1";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.c_str()));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_PeerPamstereogram)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunInPrivateFolder(argc, argv); }
