// The device-mode record of the printer drivers, and the driver entry that checks or fills one.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"

inline constexpr int CCHDEVICENAME = 32;

// dmFields: which settings a record carries.
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;

inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

inline constexpr std::int16_t DMPAPER_LETTER = 1;
inline constexpr std::int16_t DMPAPER_LEGAL = 5;
inline constexpr std::int16_t DMPAPER_A3 = 8;
inline constexpr std::int16_t DMPAPER_A4 = 9;
inline constexpr std::int16_t DMPAPER_A5 = 11;

inline constexpr std::int16_t DMCOLOR_MONOCHROME = 1;
inline constexpr std::int16_t DMCOLOR_COLOR = 2;

// ExtDeviceMode modes.
inline constexpr UINT DM_UPDATE = 1;
inline constexpr UINT DM_COPY = 2;
inline constexpr UINT DM_PROMPT = 4;
inline constexpr UINT DM_MODIFY = 8;

struct DEVMODE {
    // A copy of the device's name for display, cut to the field; the device is always named in
    // full where it is chosen (CreateDC, the device-names block).
    char dmDeviceName[CCHDEVICENAME] = {};
    UINT dmSpecVersion = 0x30A;
    UINT dmDriverVersion = 0x100;
    UINT dmSize = sizeof(DEVMODE);
    UINT dmDriverExtra = 0;
    DWORD dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    std::int16_t dmOrientation = DMORIENT_PORTRAIT;
    std::int16_t dmPaperSize = DMPAPER_A4;
    std::int16_t dmPaperLength = 0;
    std::int16_t dmPaperWidth = 0;
    std::int16_t dmScale = 100;
    std::int16_t dmCopies = 1;
    std::int16_t dmDefaultSource = 0;
    std::int16_t dmPrintQuality = 0;
    std::int16_t dmColor = DMCOLOR_COLOR;
    std::int16_t dmDuplex = 0;
};

// The drivers' "ExtDeviceMode" entry (found with GetProcAddress): with mode 0 the size of the
// driver's record; with DM_MODIFY the input record is checked against the device, with DM_COPY
// the resulting settings go to the output record. IDOK (1) when the settings are accepted,
// a negative value for a device the driver does not have or settings it refuses.
using LPFNDEVMODE = int (*)(HWND owner, HINSTANCE driver, DEVMODE* out, const char* device, const char* port,
                            const DEVMODE* in, const char* profile, UINT mode);
