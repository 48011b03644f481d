// Basic types of the layer: the integer widths of the 16-bit platform, 16-bit handles that are
// distinct types per kind, rectangles, points, messages, colours and the bitmap records whose
// bytes go to files. Every module and the system's own code build on these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint16_t;
using BOOL = std::int16_t;
using ATOM = std::uint16_t;
using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;   // wide enough for a native pointer
using LRESULT = std::intptr_t;  // likewise (a window procedure may answer with a pointer)
using COLORREF = std::uint32_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// A 16-bit handle of one kind. Handles of different kinds do not mix; a handle of a derived
// kind (a bitmap) converts to its base kind (a GDI object) implicitly and back explicitly.
// A null pointer constant (0, nullptr) is the null handle.
template <typename Kind>
struct Handle {
    WORD value = 0;

    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    constexpr explicit Handle(WORD raw) : value(raw) {}

    template <typename Other>
        requires(std::is_base_of_v<Kind, Other> && !std::is_same_v<Kind, Other>)
    constexpr Handle(Handle<Other> other) : value(other.value) {}

    template <typename Other>
        requires(std::is_base_of_v<Other, Kind> && !std::is_same_v<Kind, Other>)
    constexpr explicit Handle(Handle<Other> other) : value(other.value) {}

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
};

namespace handle_kind {
struct Any {};
struct Window : Any {};
struct Instance : Any {};
struct Menu : Any {};
struct Icon : Any {};
struct Cursor : Icon {};
struct DeviceContext : Any {};
struct GdiObject : Any {};
struct Bitmap : GdiObject {};
struct Palette : GdiObject {};
struct Brush : GdiObject {};
struct Pen : GdiObject {};
struct Font : GdiObject {};
struct Region : GdiObject {};
}  // namespace handle_kind

using HANDLE = Handle<handle_kind::Any>;
using HGLOBAL = HANDLE;
using HWND = Handle<handle_kind::Window>;
using HINSTANCE = Handle<handle_kind::Instance>;
using HMODULE = HINSTANCE;
using HMENU = Handle<handle_kind::Menu>;
using HICON = Handle<handle_kind::Icon>;
using HCURSOR = Handle<handle_kind::Cursor>;
using HDC = Handle<handle_kind::DeviceContext>;
using HGDIOBJ = Handle<handle_kind::GdiObject>;
using HBITMAP = Handle<handle_kind::Bitmap>;
using HPALETTE = Handle<handle_kind::Palette>;
using HBRUSH = Handle<handle_kind::Brush>;
using HPEN = Handle<handle_kind::Pen>;
using HFONT = Handle<handle_kind::Font>;
using HRGN = Handle<handle_kind::Region>;

template <typename Kind>
struct std::hash<Handle<Kind>> {
    std::size_t operator()(Handle<Kind> h) const noexcept { return h.value; }
};

struct POINT {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

struct RECT {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>(value >> 16); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD(low) | (DWORD(high) << 16); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return LPARAM(MAKELONG(low, high)); }

// Colours: 0x00bbggrr for plain RGB values; the top byte 0x02 marks a palette-relative colour
// and 0x01 a palette index.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000u | RGB(r, g, b); }
constexpr COLORREF PALETTEINDEX(WORD index) { return 0x01000000u | index; }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

// Palette entry flags.
inline constexpr BYTE PC_RESERVED = 0x01;
inline constexpr BYTE PC_EXPLICIT = 0x02;
inline constexpr BYTE PC_NOCOLLAPSE = 0x04;

struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};

// A logical palette: palNumEntries entries follow the header (allocate the record with room).
struct LOGPALETTE {
    WORD palVersion = 0x300;
    WORD palNumEntries = 0;
    PALETTEENTRY palPalEntry[1];
};

// Records of the device-independent bitmap and its file form; their bytes are file bytes.
#pragma pack(push, 1)
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct RGBTRIPLE {
    BYTE rgbtBlue = 0;
    BYTE rgbtGreen = 0;
    BYTE rgbtRed = 0;
};

struct BITMAPFILEHEADER {
    WORD bfType = 0;
    DWORD bfSize = 0;
    WORD bfReserved1 = 0;
    WORD bfReserved2 = 0;
    DWORD bfOffBits = 0;
};

struct BITMAPCOREHEADER {
    DWORD bcSize = 0;
    WORD bcWidth = 0;
    WORD bcHeight = 0;
    WORD bcPlanes = 0;
    WORD bcBitCount = 0;
};

struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

// A header followed by its colour table (allocate the record with room for the table).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
#pragma pack(pop)

static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(BITMAPCOREHEADER) == 12);
static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(RGBQUAD) == 4);

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_RLE8 = 1;
inline constexpr DWORD BI_RLE4 = 2;
