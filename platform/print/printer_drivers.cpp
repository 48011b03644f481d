// The built-in printer drivers "PDF.DRV" and "QTPRINT.DRV", registered with the kernel when the
// layer is loaded, so that LoadLibrary finds them and GetProcAddress their "ExtDeviceMode".
#include <cstring>

#include "platform/kernel/library.h"
#include "platform/print/default_printer.h"
#include "platform/print/devmode.h"
#include "platform/print/page_setup.h"
#include "platform/print/printers.h"

namespace platform::print {

namespace {

constexpr int kAccepted = 1;  // IDOK
constexpr int kRefused = -1;

int ExtDeviceModeOf(Driver driver, DEVMODE* out, const char* device, const DEVMODE* in, UINT mode)
{
    if (mode == 0)
        return int(sizeof(DEVMODE));
    EnsureDefaultPrinterEntry();
    if (device == nullptr)
        return kRefused;
    std::optional<PageSetup> setup = DeviceDefaults(driver, device);
    if (setup && (mode & DM_MODIFY))
        setup = ApplySettings(*setup, in);
    if (!setup)
        return kRefused;
    if ((mode & DM_COPY) && out != nullptr) {
        *out = DEVMODE{};
        std::strncpy(out->dmDeviceName, device, CCHDEVICENAME - 1);
        StoreSettings(*setup, *out);
    }
    return kAccepted;
}

int PdfExtDeviceMode(HWND, HINSTANCE, DEVMODE* out, const char* device, const char*, const DEVMODE* in, const char*,
                     UINT mode)
{
    return ExtDeviceModeOf(Driver::Pdf, out, device, in, mode);
}

int SystemExtDeviceMode(HWND, HINSTANCE, DEVMODE* out, const char* device, const char*, const DEVMODE* in,
                        const char*, UINT mode)
{
    return ExtDeviceModeOf(Driver::System, out, device, in, mode);
}

void RegisterDriver(const std::string& name, LPFNDEVMODE ext_device_mode)
{
    kernel::RegisterBuiltInModule(name + ".DRV", {{"ExtDeviceMode", reinterpret_cast<FARPROC>(ext_device_mode)}});
}

// Registration only records names and entries: nothing is read or written until a driver is used.
const bool registered = [] {
    RegisterDriver(kPdfDriver, PdfExtDeviceMode);
    RegisterDriver(kSystemDriver, SystemExtDeviceMode);
    return true;
}();

}  // namespace

}  // namespace platform::print
