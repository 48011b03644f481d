// The layer's graphics state: the handle tables, the emulated display, the system palette and
// the stock objects. The layer is single-threaded, like the programs it serves.
#pragma once

#include <array>

#include "platform/gdi/device_context_object.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/rgb.h"

namespace platform::gdi {

inline constexpr int kStockObjectCount = 17;

struct GdiState {
    HandleTable<GdiObject> objects;
    HandleTable<DeviceContext> contexts;

    int display_bits = 8;
    int screen_width = 640;
    int screen_height = 480;

    // 256 slots on the palette display (static colours at 0-9 and 246-255), otherwise the
    // display's fixed colours.
    ColourTable system_palette;
    // The palette realised in the foreground last: the colours the system palette's slots show.
    HPALETTE foreground_palette;

    std::array<HGDIOBJ, kStockObjectCount> stock{};
    HBITMAP stock_bitmap;   // the 1 x 1 monochrome bitmap of a fresh memory context
};

GdiState& State();

// Rebuilds the system and default palettes for the selected display depth.
void ResetPalettes(GdiState& state);

template <typename T>
T* Find(HGDIOBJ handle)
{
    return dynamic_cast<T*>(State().objects.Find(handle.value));
}

// Replaces a context's object of one kind, keeping the selection counts; returns the old one.
template <typename H>
H SwapSelected(H& slot, H object)
{
    GdiState& state = State();
    const H previous = slot;
    if (GdiObject* old = state.objects.Find(previous.value))
        --old->selections;
    if (GdiObject* fresh = state.objects.Find(object.value))
        ++fresh->selections;
    slot = object;
    return previous;
}

inline DeviceContext* FindDC(HDC dc) { return State().contexts.Find(dc.value); }

// Stores a new object and returns its handle (null when the table is full).
template <typename H, typename T>
H AddObject(std::unique_ptr<T> object)
{
    return H(State().objects.Add(std::move(object)));
}

}  // namespace platform::gdi
