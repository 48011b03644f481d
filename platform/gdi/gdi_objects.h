// The objects behind GDI handles: bitmaps, palettes, pens, brushes and fonts. They live in one
// handle table, so a GDI object handle alone tells its kind.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/gdi/rgb.h"

namespace platform::gdi {

struct GdiObject {
    virtual ~GdiObject() = default;
    bool stock = false;        // stock objects outlive every DeleteObject
    int selections = 0;        // device contexts that have it selected
};

// Memory for a bitmap's pixels that starts as zeros without being written: a large block comes
// as fresh pages, which only the bitmap's own drawing touches.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (void* block = std::calloc(n, sizeof(T)))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, std::size_t) noexcept { std::free(block); }
    // Elements made without a value keep the zeros the block came with.
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) { ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...); }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

// A device-dependent bitmap: one palette index of 1, 4 or 8 bits per byte, rows top-down.
struct BitmapObject : GdiObject {
    int width = 0;
    int height = 0;
    int bits_pixel = 0;
    std::vector<BYTE, ZeroedAllocator<BYTE>> pixels;  // zeros when made
    WORD selected_in = 0;      // the memory context that holds it (a bitmap is in at most one)

    BYTE* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    const BYTE* Row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }
};

struct PaletteObject : GdiObject {
    std::vector<PALETTEENTRY> entries;
    ColourTable colours;       // the entries' colours
    bool is_default = false;   // the default palette: a context with it uses the system palette

    // Brings the colours up to date after the entries changed.
    void EntriesChanged();
};

struct PenObject : GdiObject {
    int style = 0;
    int width = 1;
    COLORREF colour = 0;
};

// A solid, hollow or pattern brush; a pattern keeps the 8 x 8 indices of its bitmap, read at
// drawing time through the palette of the context drawn into.
struct BrushObject : GdiObject {
    UINT style = 0;
    COLORREF colour = 0;
    int pattern_bits = 0;
    std::array<BYTE, 64> pattern{};
};

struct FontObject : GdiObject {
    int height = 0;            // positive: cell height; negative: character height; 0: default
    int weight = 0;
    bool italic = false;
    bool underline = false;
    std::string face;
    mutable int pixel_size = 0;  // the face's pixel size found for the height, once measured
};

}  // namespace platform::gdi
