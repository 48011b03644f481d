#include "install/installer/setup_dialog.h"

#include <algorithm>
#include <filesystem>

#include "install/copy/source_directory.h"
#include "install/installer/install_ids.h"
#include "install/installer/media_copy.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/file.h"
#include "platform/rtl/int16.h"
#include "platform/rtl/string_case.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/system_metrics.h"

namespace {

constexpr std::size_t kShownTextLimit = 79;

}  // namespace

const TResponseTable<TSetupDialog> TSetupDialog::Responses{&TDialog::Responses, {
    owl::OnChildNotify(IDC_GO, BN_CLICKED, &TSetupDialog::CmGo),
    owl::OnChildNotify(IDC_STOP, BN_CLICKED, &TSetupDialog::CmStop),
    owl::OnChildNotify(IDC_EXIT, BN_CLICKED, &TSetupDialog::CmExit),
    owl::OnMessage(WM_READSETUPINI, &TSetupDialog::EvReadSetupIni),
}};

TSetupDialog::TSetupDialog(TWindow* parent, TResId resource)
    : TDialog(parent, std::move(resource)),
      Gauge(new TGauge(this, "%d%%", IDC_GAUGE, 19, 135, 289, 24, true, 2))
{
}

TSetupDialog::~TSetupDialog()
{
    if (!IniPath.empty())
        rtl::remove(IniPath.c_str());
}

void TSetupDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Gauge->SetRange(0, 100);
    SetGauge(0);
    const TRect rect = GetWindowRect();
    const std::int16_t width = rtl::Wrap16(rect.Width());
    const std::int16_t height = rtl::Wrap16(rect.Height());
    const std::int16_t left = rtl::Sub16(rtl::Div16(rtl::Wrap16(GetSystemMetrics(SM_CXSCREEN)), 2), rtl::Div16(width, 2));
    const std::int16_t top = rtl::Sub16(rtl::Div16(rtl::Wrap16(GetSystemMetrics(SM_CYSCREEN)), 2), rtl::Div16(height, 2));
    MoveWindow(left, top, width, height, true);
    PostMessage(WM_READSETUPINI);
}

LRESULT TSetupDialog::EvReadSetupIni(WPARAM, LPARAM)
{
    IniPath = kernel::WindowsDirectory() + "\\setup.ini";
    SrcDir = SourceDirectory();
    std::string script = SrcDir + "\\setup.ini";
    rtl::strlwr(script.data());
    rtl::strlwr(IniPath.data());
    if (!CopyFromMedia(script, SrcDir, IniPath, kernel::WindowsDirectory())) {
        CloseInstaller();
        return 0;
    }
    DestDir = kernel::GetPrivateProfileString("Paths", "Default", "", IniPath.c_str());
    if (DestDir.empty()) {
        MessageBox("Initialization file error.  Setup files may be corrupted.", "Error", MB_OK | MB_ICONINFORMATION);
        CloseInstaller();
        return 0;
    }
    AppName = kernel::GetPrivateProfileString("Name", "Application", "Setup Program", IniPath.c_str());
    SetCaption(AppName.c_str());
    // A count below 0 (32,768 or more reads back so) is a damaged script with nothing to copy.
    const auto count = static_cast<std::int16_t>(GetPrivateProfileInt("Files", "Count", 0, IniPath.c_str()));
    count_damaged_ = count < 0;
    FileCount = std::max<std::int16_t>(0, count);
    SetItemText(IDC_LINE2, SrcDir);
    SetItemText(IDC_LINE1, "Preparing to Install from:");
    SetItemText(IDC_LINE3, "Enter destination directory:");
    SetDlgItemText(IDC_DESTDIR, DestDir.c_str());
    EnableItem(IDC_STOP, false);
    return 0;
}

bool TSetupDialog::CanClose()
{
    Parent->PostMessage(WM_CLOSE);
    return State != StateCopying;
}

void TSetupDialog::CmCancel()
{
    if (State != StateCopying)
        TDialog::CmCancel();
}

void TSetupDialog::CloseInstaller()
{
    PostMessage(WM_CLOSE);
    Parent->PostMessage(WM_CLOSE);
}

bool TSetupDialog::DirectoryExists(const std::string& path) const
{
    const std::optional<std::filesystem::path> host = rtl::HostPath(path);
    std::error_code ignored;
    return host.has_value() && std::filesystem::is_directory(*host, ignored);
}

int TSetupDialog::PumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<std::int16_t>(msg.wParam));
            return -1;
        }
        if (!IsDialogMessage(HWindow, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (msg.message == WM_CLOSE)
            return -1;
    }
    return 0;
}

void TSetupDialog::SetItemText(int id, const std::string& text)
{
    SetDlgItemText(id, text.substr(0, kShownTextLimit).c_str());
}

void TSetupDialog::EnableItem(int id, bool enable)
{
    ::EnableWindow(GetDlgItem(id), enable);
}

void TSetupDialog::SetGauge(int value)
{
    Gauge->SetValue(value);
    Gauge->UpdateWindow();
}
