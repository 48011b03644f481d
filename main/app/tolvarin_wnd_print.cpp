// The frame's Print and Printer Setup commands: the active picture printed on one page at
// (20, 20), scaled to the page, through the printer interface.
#include <string>

#include "main/app/tolvarin_wnd.h"
#include "main/print/print_size.h"
#include "main/print/printer_int.h"
#include "main/windows/velks_wnd.h"
#include "platform/bwcc/bwcc.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/dc.h"
#include "platform/user/cursor.h"
#include "platform/user/message_box.h"

namespace {
constexpr char kProgramTitle[] = "Tolvarin 3.5";
constexpr int kTitleLength = 40;
constexpr int kPageMargin = 20;
}  // namespace

// Prints in a fixed order: a memory context holds the bitmap as the source, BeginDocument opens
// the job, StretchBlt draws the page, then NewPage and EndDocument finish it. If BeginDocument
// fails, no drawing is tried and control goes straight to the cleanup at the end.
void TTolvarinWnd::CmPrint()
{
    TVelksWnd* picture = ActivePicture();
    // Tested before the memory context is created, so this return has nothing to release.
    if (picture == nullptr || !picture->Picture)
        return;
    const HDC memory = CreateCompatibleDC(TClientDC(HWindow));
    char title[kTitleLength + 1];
    // The buffer has one character more than the length passed, which leaves room for the
    // terminator.
    picture->GetTitle(title, kTitleLength);
    if (!Printer->BeginDocument(title)) {
        BWCCMessageBox(HWindow, "Printer is not responding.  Please Check Printer Setup", "Driver Error",
                       MB_ICONINFORMATION);
    } else {
        ::SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
        const std::string spooling = std::string(kProgramTitle) + " - Spooling ...";
        SetCaption(spooling.c_str());
        const HDC printer = Printer->GetPrinterDC();
        if (!(GetDeviceCaps(printer, RASTERCAPS) & RC_BITBLT))
            BWCCMessageBox(HWindow, "Printer does not support bitmaps.", "Error", MB_OK);
        const int page_width = GetDeviceCaps(printer, HORZRES);
        const int page_height = GetDeviceCaps(printer, VERTRES);
        const HGDIOBJ previous_bitmap = SelectObject(memory, picture->Picture);
        // The picture's pixels are indices into its own palette.
        const HPALETTE previous_palette =
            picture->Palette ? SelectPalette(memory, picture->Palette, FALSE) : HPALETTE();
        const int w = picture->Width, h = picture->Height;
        const TPrintSize size = PrintSize(w, h, page_width, page_height);
        if (size.reduced)
            BWCCMessageBox(HWindow, "Image does not fit on the page.  Adjusting to fit.", "Printing",
                           MB_ICONINFORMATION);
        // The whole picture, w by h pixels from its own (0, 0), is stretched to the size PrintSize
        // gave in printer pixels.
        if (!StretchBlt(printer, kPageMargin, kPageMargin, size.width, size.height, memory, 0, 0, w, h, SRCCOPY))
            BWCCMessageBox(HWindow, "Printing failed.\rPlease Check Printer Setup\rand Memory.", "Printing Error",
                           MB_ICONINFORMATION);
        Printer->NewPage();
        Printer->EndDocument();
        if (previous_palette)
            SelectPalette(memory, previous_palette, FALSE);
        // The picture window goes on using this bitmap, and a bitmap can be selected into one
        // context at a time, so it is taken out before the context is deleted.
        SelectObject(memory, previous_bitmap);
        ::SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW));
    }
    DeleteDC(memory);
    // Reached on both paths, so the spooling caption does not outlast the job.
    SetCaption(kProgramTitle);
}

void TTolvarinWnd::CmPrinterSetup()
{
    Printer->Setup(HWindow);
}
