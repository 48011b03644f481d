// What a picture window of 4000 x 3000 costs TOLVARIN: its frame made and shown as the program
// starts it, then a picture read from a BMP file through the facade into a picture window, shown
// and painted; the counter is the resident memory above the empty frame's, in MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/private_folder.h"
#include "graphics/graph_io.h"
#include "main/app/tolvarin_app.h"
#include "main/app/tolvarin_wnd.h"
#include "main/windows/velks_wnd.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "tests/common/program_start.h"

namespace {

// A multiple of 4, so the BMP rows need no padding; the picture comes to 12,000,000 bytes at 8
// bits a pixel.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Takes the number from the VmRSS line of the process status, which Linux gives in kB. stol skips
// the blanks after the colon and stops at the unit. Without such a line the result is 0.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void PumpAll()
{
    MSG msg;
    // PeekMessage returns at once when the queue is empty, so this drains what is waiting and
    // never blocks.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    platform::user::automation::ProcessPendingEvents();
}

// An 8-bit BMP of kWidth x kHeight: a grey ramp.
std::string PictureFile()
{
    const std::string path = (bench::Folder() / "picture.bmp").string();
    // The pixels start after the file header, the info header and the colour table, at 14 + 40 +
    // 1024 = 1078, which makes the file 12,001,078 bytes long.
    const std::uint32_t stride = kWidth, image = stride * kHeight, offset = 14 + 40 + 256 * 4;
    std::ofstream out(path, std::ios::binary);
    // BMP fields are little-endian, so the low byte goes first: 1078 (0x436) in 4 bytes is 36 04
    // 00 00.
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>(value >> (8 * i)));
    };
    out.write("BM", 2);
    put(offset + image, 4), put(0, 4), put(offset, 4);
    put(40, 4), put(kWidth, 4), put(kHeight, 4), put(1, 2), put(8, 2), put(0, 4), put(image, 4);
    put(2835, 4), put(2835, 4), put(256, 4), put(0, 4);
    // A colour table entry is blue, green, red and a zero byte; level 0x80 becomes 80 80 80 00.
    for (std::uint32_t i = 0; i < 256; ++i)
        put(i | i << 8 | i << 16, 4);
    std::string row(stride, '\0');
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            row[std::size_t(x)] = static_cast<char>((x + y) & 0xFF);
        out.write(row.data(), std::streamsize(row.size()));
    }
    return path;
}

void BM_PictureWindowAboveTheFrame(benchmark::State& state)
{
    // The program's start-up finds its libraries in the build's bin folder.
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bin";
    setenv("TOLVARIN_BIN_DIR", bin.c_str(), 1);
    if (!tolvarin::test::StartLikeTheProgram()) {
        state.SkipWithError("the program's libraries could not be loaded");
        return;
    }
    // Answers any message box with OK, so none can hold up the run; it is set before the frame is
    // made.
    platform::user::automation::SetResponder([](const platform::user::automation::BoxShown&) { return IDOK; });
    TTolvarinApp application("Tolvarin 3.5", platform::resource::ProgramInstance(), HINSTANCE(), "", SW_SHOWNORMAL);
    application.InitInstance();
    auto* frame = static_cast<TTolvarinWnd*>(application.MainWindow);
    // Lets the frame handle its waiting messages first, so that their memory falls into the
    // baseline and not into the picture's share.
    PumpAll();
    const std::string file = rtl::DosPath(PictureFile());
    for (auto _ : state) {
        // Taken after the frame is up and the file is written, so neither counts towards the
        // result.
        const long empty = ResidentKilobytes();
        TGraphIO reader(frame->HWindow, frame->HWindow);
        const HBITMAP bitmap = reader.Read_File(file.c_str());
        auto* window = new TVelksWnd(*frame->GetClientWindow(), file.c_str(), frame->HWindow, HBITMAP(), 200, 20, 16,
                                     &frame->Settings);
        window->Create();
        window->Palette = reader.GetPalette();
        window->SetBitmap(bitmap);
        // Creating the window and setting its bitmap may leave messages waiting; they are handled
        // before the measurement so that painting is included.
        PumpAll();
        // The reader is still alive here, so whatever it holds is counted too. For scale, one
        // 8-bit copy of the pixels is about 11.4 MB.
        state.counters["above_frame_MB"] = double(ResidentKilobytes() - empty) / 1024.0;
        window->SetSaved(1);
        window->ShutDownWindow();
        PumpAll();
    }
}
// One round only: the allocator may keep freed memory resident, which would raise the baseline of
// a second round and make the picture look cheaper.
BENCHMARK(BM_PictureWindowAboveTheFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunInPrivateFolder(argc, argv); }
