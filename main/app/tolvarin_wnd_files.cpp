// TTolvarinWnd: the picture file commands. Open reads a BMP, PCX or GIF file into a new picture
// window; Save writes the active picture window in the format its file name names. Both go
// through the graphics library's facade, and the last format read or written chooses the next
// dialogs' filter and default extension.
#include <string>

#include "graphics/graph_io.h"
#include "main/app/tolvarin_wnd.h"
#include "main/dialogs/file_save_dlg.h"
#include "main/windows/velks_wnd.h"
#include "platform/bwcc/bwcc.h"
#include "platform/owl/control.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/rtl/string_case.h"
#include "platform/user/cursor.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"

namespace {

constexpr int kOpenTemplate = 1536;
constexpr int kSaveTemplate = 1537;
constexpr DWORD kOpenFlags = 0x1804;  // the read-only box hidden, path and file must exist
constexpr DWORD kSaveFlags = 0x800;   // the path must exist; the writer asks about an existing file
constexpr const char* kOpenFilter =
    "Bitmap Files (*.BMP)|*.bmp|PCX Files (*.PCX)|*.pcx|GIF Files (*.GIF)|*.gif|JPEG Files (*.JPG)|*.jpg|";
constexpr const char* kSaveFilter = "Bitmap Files (*.BMP)|*.bmp|PCX Files (*.PCX)|*.pcx|GIF Files (*.GIF)|*.gif|";
constexpr int kOpenFilters = 4;
constexpr int kSaveFilters = 3;
// The chosen path is never cut: the buffer holds more than any path the host's files can have.
constexpr int kFileNameBuffer = 32768;

// The filter a format code chooses: its own among the dialog's filters, else the first (the
// format may be 0 or -1 from detection, or anything from the initialisation file).
int FilterIndexOf(int format, int filters)
{
    return format >= 1 && format <= filters ? format : 1;
}

const char* DefaultExtensionOf(int format, int filters)
{
    constexpr const char* kExtensions[] = {"BMP", "PCX", "GIF", "JPG"};
    return kExtensions[FilterIndexOf(format, filters) - 1];
}

// The path with its final name in lower case; the folders keep their case, which names them on
// the host.
std::string WithLowerCaseName(std::string path)
{
    const std::size_t slash = path.find_last_of("\\/");
    rtl::strlwr(path.data() + (slash == std::string::npos ? 0 : slash + 1));
    return path;
}

// The format a saved file gets: GIF when ".gif" stands anywhere in the path, else PCX for
// ".pcx", else BMP, whatever the filter chosen.
std::int16_t FormatOfSavePath(const std::string& path)
{
    std::string lower = path;
    rtl::strlwr(lower.data());
    if (lower.find(".gif") != std::string::npos)
        return 3;
    return lower.find(".pcx") != std::string::npos ? 2 : 1;
}

void ShowHourglass() { ::SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT)); }
void ShowArrow() { ::SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW)); }

}  // namespace

void TTolvarinWnd::CmFileOpen()
{
    TOpenSaveDialog::TData data(kOpenFlags, kOpenFilter, nullptr, DefaultExtensionOf(Format, kOpenFilters),
                                kFileNameBuffer);
    data.FilterIndex = FilterIndexOf(Format, kOpenFilters);
    if (TFileOpenDialog(this, data, kOpenTemplate).Execute() != IDOK)
        return;
    ShowHourglass();
    UpdateWindow();
    const std::string path = data.FileName;
    auto* window = new TVelksWnd(*GetClientWindow(), path.c_str(), HWindow, HBITMAP(), 200, 20,
                                 TVelksWnd::kPictureKind, &Settings);
    window->Create();
    TGraphIO reader(HWindow, window->HWindow);
    Format = static_cast<std::int16_t>(reader.GetGraphicFormat(path.c_str()));
    constexpr const char* kReading[] = {"Reading BMP File", "Reading PCX File", "Reading GIF File", "Reading JPG File"};
    if (Format >= 1 && Format <= 4)
        StatusText->SetText(kReading[Format - 1]);
    const HBITMAP bitmap = reader.Read_File(path.c_str());
    StatusText->SetText("");
    ShowArrow();
    if (bitmap) {
        window->Palette = reader.GetPalette();
        window->SetBitmap(bitmap);
        window->SetSaved(1);
        window->Show(SW_SHOWNORMAL);
        return;
    }
    // The window never had a picture, so it closes without asking to be saved.
    window->SendMessage(WM_CLOSE);
    BWCCMessageBox(HWindow, "Error Opening the Bitmap file", "Error", MB_ICONINFORMATION | MB_OK);
}

void TTolvarinWnd::CmFileSave()
{
    TOpenSaveDialog::TData data(kSaveFlags, kSaveFilter, nullptr, DefaultExtensionOf(Format, kSaveFilters),
                                kFileNameBuffer);
    data.FilterIndex = FilterIndexOf(Format, kSaveFilters);
    TVelksWnd* picture = ActivePicture();
    if (picture != nullptr && TFileSaveDlg(this, data, kSaveTemplate).Execute() == IDOK) {
        UpdateWindow();
        GetClientWindow()->UpdateWindow();
        ShowHourglass();
        const std::string path = WithLowerCaseName(data.FileName);
        Format = FormatOfSavePath(path);
        if (picture->Picture) {
            TGraphIO writer(HWindow, picture->HWindow);
            writer.SetGraphicFormat(Format);
            StatusText->SetText(Format == 3   ? "Writing GIF File"
                                : Format == 2 ? "Writing PCX File"
                                              : "Writing BMP File");
            BITMAP description = picture->SaveDescription();
            const int written = writer.Write_File(path.c_str(), description, picture->Picture, picture->Palette);
            picture->SetSaved(written == 1 ? 1 : 0);
            StatusText->SetText("");
        }
        ShowArrow();
    }
    UpdateWindow();
    GetClientWindow()->UpdateWindow();
}
