// TTolvarinWnd: the settings dialog, and the stereogram settings, the graphics format, the
// pattern choice and the window placement kept in "TOLVARIN.INI" from one run to the next. The
// file is read at start-up and written at every close, every key whether it changed or not.
// Writes replace the file whole or not at all, and a failed write is passed over in silence: the
// next start reads what is there.
#include <algorithm>
#include <string>

#include "main/app/tolvarin_wnd.h"
#include "main/dialogs/sett_dialog.h"
#include "main/engine/velk_patt.h"
#include "platform/kernel/profile.h"
#include "platform/owl/application.h"
#include "platform/user/window.h"

namespace {

constexpr const char* kIniFile = "TOLVARIN.INI";

// Profile integers are 16-bit: the value's low 16 bits, taken as signed.
std::int16_t ReadInt(const char* section, const char* key, int defaultValue)
{
    return static_cast<std::int16_t>(GetPrivateProfileInt(section, key, defaultValue, kIniFile));
}

void WriteInt(const char* section, const char* key, int value)
{
    WritePrivateProfileString(section, key, std::to_string(value).c_str(), kIniFile);
}

// The "DEMO" keys in the order they are written, with the fields they keep; a missing key gives
// the field the record's default.
struct DemoKey {
    const char* key;
    std::int16_t TVelksSettings::*field;
};
constexpr DemoKey kDemoKeys[] = {
    {"dx", &TVelksSettings::dx},
    {"dy", &TVelksSettings::dy},
    {"da", &TVelksSettings::da},
    {"zmin", &TVelksSettings::zmin},
    {"zmax", &TVelksSettings::zmax},
    {"w", &TVelksSettings::w},
    {"h", &TVelksSettings::h},
    {"gapValue", &TVelksSettings::gapValue},
    {"Marker", &TVelksSettings::Marker},
    {"UseBMP", &TVelksSettings::UseBMP},
    {"DepthSel", &TVelksSettings::DepthSel},
    {"ShiftDir", &TVelksSettings::ShiftDir},
};

// The placement of the first start, and the smallest frame a stored placement may give (anything
// smaller was edited by hand).
constexpr RECT kFirstPlacement{0, 0, 640, 480};
constexpr int kLeastFrameSide = 100;

}  // namespace

// The dialog works on the record itself; its result is not needed, for the values apply to the
// next stereogram made.
void TTolvarinWnd::CmSettings()
{
    TSettDialog(this, "SETT", &Settings).Execute();
}

void TTolvarinWnd::StoreSettings(std::uint16_t write)
{
    if (write) {
        WriteInt("GRAPHICS", "Format", Format);
        WriteInt("Patterns", "Select", PatternSet->GetCurrent());
        WriteInt("Patterns", "Count", PatternSet->GetCount());
        for (const DemoKey& demo : kDemoKeys)
            WriteInt("DEMO", demo.key, Settings.*demo.field);
        return;
    }
    LoadPatterns(ReadInt("Patterns", "Select", 0), ReadInt("Patterns", "Count", 20));
    Format = ReadInt("GRAPHICS", "Format", 1);
    const TVelksSettings defaults;
    for (const DemoKey& demo : kDemoKeys)
        Settings.*demo.field = ReadInt("DEMO", demo.key, defaults.*demo.field);
    ReadInt("TOOLS", "Show", 0);  // read and left without effect
    // A gap or size that the generator cannot work with gets the settings dialog's value; the
    // depth range, displacements, methods and switches stay as read, which it works with.
    Settings.gapValue = GapInRange(Settings.gapValue);
    Settings.w = WidthInRange(Settings.w, Settings.gapValue);
    Settings.h = HeightInRange(Settings.h);
}

void TTolvarinWnd::StoreWinSize(std::uint16_t write)
{
    RECT desktop;
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    if (write) {
        RECT frame;
        ::GetWindowRect(HWindow, &frame);
        WriteInt("WinSize", "X1", std::max(frame.left, desktop.left));
        WriteInt("WinSize", "Y1", std::max(frame.top, desktop.top));
        WriteInt("WinSize", "X2", std::min(frame.right, desktop.right));
        WriteInt("WinSize", "Y2", std::min(frame.bottom, desktop.bottom));
        WriteInt("WinSize", "MX", 0);
        return;
    }
    if (ReadInt("WinSize", "MX", 0) != 0) {
        Attr.Style |= WS_MAXIMIZE;
        // The application shows its frame with the start's show state once it is made, and a
        // normal show would restore a maximised frame.
        GetApplication()->nCmdShow = SW_SHOWMAXIMIZED;
        return;
    }
    RECT stored{ReadInt("WinSize", "X1", kFirstPlacement.left), ReadInt("WinSize", "Y1", kFirstPlacement.top),
                ReadInt("WinSize", "X2", kFirstPlacement.right), ReadInt("WinSize", "Y2", kFirstPlacement.bottom)};
    // A placement too small to see or wholly off the screen gives the first start's placement.
    const bool tooSmall = stored.right - stored.left < kLeastFrameSide || stored.bottom - stored.top < kLeastFrameSide;
    const bool offScreen = stored.right <= desktop.left || stored.left >= desktop.right ||
                           stored.bottom <= desktop.top || stored.top >= desktop.bottom;
    if (tooSmall || offScreen)
        stored = kFirstPlacement;
    Attr.X = stored.left;
    Attr.Y = stored.top;
    Attr.W = stored.right - stored.left;
    Attr.H = stored.bottom - stored.top;
}
