/*
 * Moves a printer and its page setup between three forms: the WIN.INI device line, the caller's
 * global memory blocks and a PrinterChoice. DefaultPrinterChoice and ChoiceOfBlocks read the
 * names, then ask DeviceSettings for the driver's defaults, and give none if that finds nothing.
 * StoreChoice goes the other way and writes both blocks. Locked keeps a block's address valid
 * while it is read or written.
 */
#include "platform/commdlg/printer_choice.h"

#include <cstring>
#include <string>

#include "platform/kernel/global_memory.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/string_case.h"

namespace platform::commdlg {

namespace {

// "device,driver,port" of WIN.INI; the port may hold further commas.
std::optional<print::PrinterName> ProfilePrinter()
{
    const std::string line = kernel::GetPrivateProfileString("windows", "device", "", "WIN.INI");
    // In "Laser,PSCRIPT,LPT1:" the commas stand at 5 and 13, so the driver is the 7 characters
    // from 6 and the port starts at 14. With fewer than two commas there is no printer.
    const std::size_t first = line.find(',');
    const std::size_t second = first == std::string::npos ? first : line.find(',', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    return print::PrinterName{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

// The NUL-ended text at an offset of a block, when it lies wholly inside.
std::optional<std::string> TextAt(const char* block, DWORD size, UINT offset)
{
    // The offset comes out of the block itself; testing it first keeps size - offset from
    // wrapping, and memchr then stops at the block's end.
    if (offset >= size)
        return std::nullopt;
    const void* end = std::memchr(block + offset, '\0', size - offset);
    if (end == nullptr)
        return std::nullopt;
    return std::string(block + offset, static_cast<const char*>(end));
}

// A block locked for the scope.
class Locked {
public:
    explicit Locked(HGLOBAL block) : block_(block), memory_(block ? GlobalLock(block) : nullptr) {}
    ~Locked()
    {
        if (memory_ != nullptr)
            GlobalUnlock(block_);
    }
    // A copy would unlock the block a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    char* bytes() const { return static_cast<char*>(memory_); }
    // Null blocks and blocks that could not be locked count as size 0, so a size test also guards
    // the use of bytes().
    DWORD size() const { return memory_ != nullptr ? GlobalSize(block_) : 0; }

private:
    HGLOBAL block_;
    void* memory_;
};

// The caller's block when it holds `bytes`, else a new one (the old one stays the caller's).
HGLOBAL BlockFor(HGLOBAL given, DWORD bytes)
{
    if (given && GlobalSize(given) >= bytes)
        return given;
    return GlobalAlloc(GHND, bytes);
}

}  // namespace

std::optional<print::PageSetup> DeviceSettings(const print::PrinterName& printer)
{
    const auto driver = print::DriverNamed(printer.driver);
    return driver ? print::DeviceDefaults(*driver, printer.device) : std::nullopt;
}

bool SamePrinter(const print::PrinterName& a, const print::PrinterName& b)
{
    return rtl::EqualNoCase(a.device, b.device) && rtl::EqualNoCase(a.driver, b.driver) && a.port == b.port;
}

std::optional<PrinterChoice> DefaultPrinterChoice()
{
    const auto printer = ProfilePrinter();
    if (!printer)
        return std::nullopt;
    const auto setup = DeviceSettings(*printer);
    if (!setup)
        return std::nullopt;
    return PrinterChoice{*printer, *setup};
}

std::optional<PrinterChoice> ChoiceOfBlocks(HGLOBAL dev_names, HGLOBAL dev_mode)
{
    const Locked names(dev_names);
    if (names.size() < sizeof(DEVNAMES))
        return std::nullopt;
    DEVNAMES head;
    std::memcpy(&head, names.bytes(), sizeof head);
    const auto driver = TextAt(names.bytes(), names.size(), head.wDriverOffset);
    const auto device = TextAt(names.bytes(), names.size(), head.wDeviceOffset);
    const auto port = TextAt(names.bytes(), names.size(), head.wOutputOffset);
    if (!driver || !device || !port)
        return std::nullopt;
    // The block's head puts the driver first, PrinterName the device.
    PrinterChoice choice{{*device, *driver, *port}, {}};
    const auto defaults = DeviceSettings(choice.printer);
    if (!defaults)
        return std::nullopt;
    // The driver's defaults stand when the mode block is missing, too small or yields nothing from
    // ApplySettings.
    choice.setup = *defaults;
    const Locked mode(dev_mode);
    if (mode.size() >= sizeof(DEVMODE)) {
        DEVMODE settings;
        std::memcpy(&settings, mode.bytes(), sizeof settings);
        choice.setup = print::ApplySettings(*defaults, &settings).value_or(*defaults);
    }
    return choice;
}

bool StoreChoice(const PrinterChoice& choice, PRINTDLG& record)
{
    const print::PrinterName& p = choice.printer;
    // The 3 counts the NULs. For "PSCRIPT", "Laser" and "LPT1:" that makes 7 + 5 + 5 + 3 = 20
    // bytes after the head, with the device 8 and the port 14 bytes behind the driver's start. The
    // limit below keeps the offsets within 16 bits.
    const std::size_t names_size = sizeof(DEVNAMES) + p.driver.size() + p.device.size() + p.port.size() + 3;
    if (names_size > 0xFFFF)
        return false;
    const HGLOBAL names_block = BlockFor(record.hDevNames, DWORD(names_size));
    const HGLOBAL mode_block = BlockFor(record.hDevMode, sizeof(DEVMODE));
    if (!names_block || !mode_block) {
        for (const HGLOBAL made : {names_block, mode_block}) {
            // Frees what BlockFor allocated in this call; a handle equal to one of the record's
            // belongs to the caller.
            if (made && made != record.hDevNames && made != record.hDevMode)
                GlobalFree(made);
        }
        return false;
    }
    const auto profile = ProfilePrinter();
    const bool is_default = profile && SamePrinter(*profile, p);
    {
        const Locked names(names_block);
        DEVNAMES head;
        head.wDriverOffset = sizeof(DEVNAMES);
        head.wDeviceOffset = UINT(head.wDriverOffset + p.driver.size() + 1);
        head.wOutputOffset = UINT(head.wDeviceOffset + p.device.size() + 1);
        head.wDefault = is_default ? DN_DEFAULTPRN : 0;
        std::memcpy(names.bytes(), &head, sizeof head);
        std::memcpy(names.bytes() + head.wDriverOffset, p.driver.c_str(), p.driver.size() + 1);
        std::memcpy(names.bytes() + head.wDeviceOffset, p.device.c_str(), p.device.size() + 1);
        std::memcpy(names.bytes() + head.wOutputOffset, p.port.c_str(), p.port.size() + 1);
    }
    {
        const Locked mode(mode_block);
        DEVMODE settings;
        std::strncpy(settings.dmDeviceName, p.device.c_str(), CCHDEVICENAME - 1);
        print::StoreSettings(choice.setup, settings);
        std::memcpy(mode.bytes(), &settings, sizeof settings);
    }
    // The handles go into the record last, so a failed call leaves them as they were. Where a new
    // block takes the place of a smaller one, the caller needs its own copy of the old handle to
    // free it.
    record.hDevNames = names_block;
    record.hDevMode = mode_block;
    return true;
}

}  // namespace platform::commdlg
