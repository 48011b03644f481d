/*
 * Gives picture windows the frame they work under: it owns the settings and the pattern
 * collection, which it hands out on WM_GETPATTERNS. LoadPatterns has to come first, because until
 * then there is no collection to answer with or take a palette from. The two Make methods then run
 * the picture windows' own steps and report failure as null.
 */
#include "tools/velkstool/tool_frame.h"

#include "common/messages.h"
#include "figures/numbelor.h"
#include "graphics/graph_io.h"
#include "main/engine/pattern_files.h"

namespace {
constexpr std::int16_t kPictureKind = 16;
}

const TResponseTable<TVelksToolFrame> TVelksToolFrame::Responses{&TMDIFrame::Responses, {
    owl::OnMessage(WM_GETPATTERNS, &TVelksToolFrame::EvGetPatterns),
}};

TVelksToolFrame::TVelksToolFrame() : TMDIFrame("velkstool", "NONE", *new TMDIClient) {}

// The frame keeps ownership; another LoadPatterns replaces the collection and leaves pointers
// handed out earlier dangling.
LRESULT TVelksToolFrame::EvGetPatterns(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(patterns_.get()); }

bool TVelksToolFrame::LoadPatterns(const std::string& folder, std::int16_t current)
{
    patterns_ = std::make_unique<TVelkPatt>(this, folder.c_str(), current);
    // Only the patterns up to the one used are read: the current index then falls back to the
    // first exactly as it would with all of them held, and a run reads one file, not twenty.
    const int last = current > 0 && current < TVelkPatt::kMaxPatterns ? current : 0;
    // For current = 5 this reads patterns 0 to 5; for a negative or too large index, only pattern
    // 0.
    for (int number = 0; number <= last; ++number) {
        const std::string file = folder + "\\" + PatternFileName(number);
        if (!patterns_->AddGifFile(file.c_str()))
            break;
    }
    // Has to follow the loop, which may have stopped before reaching the wanted pattern.
    patterns_->KeepCurrentInRange();
    return patterns_->GetCount() > 0;
}

TVelksWnd* TVelksToolFrame::MakeFigure(std::int16_t index)
{
    // One byte more than the 40 passed on, and zeroed, so a title filling all 40 still ends in a
    // null.
    char title[41] = {};
    _GetFigureTitle(index, title, 40);
    // Figures use negative codes, index 0 giving -1 and index 4 giving -5, which keeps them apart
    // from the positive kPictureKind.
    const auto code = static_cast<std::int16_t>(-(index + 1));
    auto* window = new TVelksWnd(*GetClientWindow(), title, HWindow, HBITMAP(), Settings.w, Settings.h, code, &Settings);
    window->Create();
    window->MakeFromFigure(code);
    if (!window->Picture)
        return nullptr;
    window->Stereogram = 1;
    window->SetBitmap(HBITMAP());
    return window;
}

TVelksWnd* TVelksToolFrame::MakeFromPicture(const std::string& dos_path)
{
    TGraphIO reader(HWindow, HWindow);
    const HBITMAP bitmap = reader.Read_File(dos_path.c_str());
    if (!bitmap)
        return nullptr;
    auto* source = new TVelksWnd(*GetClientWindow(), dos_path.c_str(), HWindow, HBITMAP(), 200, 20, kPictureKind,
                                 &Settings);
    source->Create();
    source->Palette = reader.GetPalette();
    source->SetBitmap(bitmap);
    source->SetSaved(1);

    // The request carries the gap and palette in and the stereogram out; an unset result after
    // MakeFromBitmap means failure.
    TMakeRequest request;
    request.gap = Settings.gapValue;
    request.palette = PatternPalette();
    source->MakeFromBitmap(&request);
    if (!request.result)
        return nullptr;
    return TVelksWnd::OpenStereogram(*GetClientWindow(), HWindow, request, &Settings);
}
