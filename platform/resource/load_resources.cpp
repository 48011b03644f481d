/*
 * Turns a module's menu, bitmap and icon resources into handles. Menus and bitmaps are built anew
 * at each call, while an icon is registered once in a table guarded by a lock. LoadIcon fills that
 * table and returns a handle that encodes a position in it; IconFileBytes maps the handle back to
 * the undecoded file bytes.
 */
#include "platform/resource/load_resources.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/row_packing.h"
#include "platform/resource/module_resources.h"
#include "platform/user/menu.h"
#include "platform/gdi/surface.h"

namespace {

using platform::resource::ImageKind;
using platform::resource::MenuItem;

// Appends a template's items in order and calls itself for a popup, which is filled before it is
// attached. AppendMenu then takes the popup's handle where a plain item passes its id.
void AppendItems(HMENU menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        const UINT state = item.state == MenuItem::State::Grayed ? MF_GRAYED : MF_ENABLED;
        if (item.separator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else if (item.IsPopup()) {
            const HMENU popup = CreatePopupMenu();
            AppendItems(popup, item.popup);
            AppendMenu(menu, MF_POPUP | state, popup.value, item.text.c_str());
        } else {
            AppendMenu(menu, MF_STRING | state, item.id, item.text.c_str());
        }
    }
}

// The picture of a BMP file with a 40-byte header, or null when the bytes are not one.
const BITMAPINFO* BitmapInfoOf(std::span<const std::byte> file, const std::byte** bits)
{
    BITMAPFILEHEADER header;
    // An empty span ends here as well, so LoadBitmap needs no test of its own for it.
    if (file.size() < sizeof header + sizeof(BITMAPINFOHEADER))
        return nullptr;
    std::memcpy(static_cast<void*>(&header), file.data(), sizeof header);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + sizeof header);
    BITMAPINFOHEADER info_header;
    std::memcpy(static_cast<void*>(&info_header), file.data() + sizeof header, sizeof info_header);
    // A negative height, which marks rows stored top first, becomes 0 and is refused below. The
    // 64-bit type keeps the size product from overflowing 32 bits.
    const std::uint64_t height = info_header.biHeight < 0 ? 0 : std::uint64_t(info_header.biHeight);
    // The offset is tested before it is subtracted. A picture of 10 by 3 pixels at 24 bits has
    // rows of 30 bytes padded to 32, so 96 bytes must follow bfOffBits.
    if (header.bfType != 0x4D42 || info_header.biSize != sizeof(BITMAPINFOHEADER) || info_header.biWidth <= 0 ||
        height == 0 || info_header.biCompression != BI_RGB || header.bfOffBits > file.size() ||
        file.size() - header.bfOffBits <
            platform::gdi::DibRowBytes(info_header.biWidth, info_header.biBitCount) * height)
        return nullptr;
    *bits = file.data() + header.bfOffBits;
    // Points into the file's bytes, as does *bits, so both are valid only as long as those bytes
    // are.
    return info;
}

// The loaded icons. Entries of files are only appended, so a handle keeps its meaning; the spans
// do not own the bytes they refer to.
struct Icons {
    std::mutex lock;
    std::map<std::pair<WORD, std::string>, HICON> by_name;  // instance and described name
    std::vector<std::span<const std::byte>> files;           // handle value - first_icon
};

// The handle value of the first icon; the third one gets 0x4002.
constexpr WORD first_icon = 0x4000;

Icons& TheIcons()
{
    static Icons icons;
    return icons;
}

}  // namespace

HMENU LoadMenu(HINSTANCE instance, const platform::resource::ResourceName& name)
{
    const platform::resource::MenuTemplate* menu = platform::resource::FindMenu(instance, name);
    if (menu == nullptr)
        return HMENU();
    const HMENU bar = CreateMenu();
    AppendItems(bar, menu->items);
    return bar;
}

HBITMAP LoadBitmap(HINSTANCE instance, const platform::resource::ResourceName& name)
{
    const std::span<const std::byte> file = platform::resource::FindImage(instance, ImageKind::Bitmap, name);
    const std::byte* bits = nullptr;
    const BITMAPINFO* info = BitmapInfoOf(file, &bits);
    if (info == nullptr)
        return HBITMAP();
    const HDC screen = platform::gdi::CreateScreenDC();
    // The screen context serves only as the model for the bitmap's format, and is deleted below
    // whether or not the creation worked.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, info->bmiHeader.biWidth, info->bmiHeader.biHeight);
    if (bitmap)
        platform::gdi::SetDIBitsOnStaticColours(bitmap, 0, info->bmiHeader.biHeight, bits, info);
    DeleteDC(screen);
    return bitmap;
}

HICON LoadIcon(HINSTANCE instance, const platform::resource::ResourceName& name)
{
    const std::span<const std::byte> file = platform::resource::FindImage(instance, ImageKind::Icon, name);
    if (file.empty())
        return HICON();
    Icons& icons = TheIcons();
    // Held over both the search and the insertion, so two threads asking for the same icon cannot
    // register it twice.
    std::lock_guard guard(icons.lock);
    const auto key = std::make_pair(instance.value, name.Describe());
    if (const auto found = icons.by_name.find(key); found != icons.by_name.end())
        return found->second;
    // Taken before the append, when the size is still the new entry's index: with two icons
    // loaded, the handle is 0x4002 and the bytes go to files[2].
    const HICON icon(static_cast<WORD>(first_icon + icons.files.size()));
    icons.files.push_back(file);
    icons.by_name[key] = icon;
    return icon;
}

namespace platform::resource {

std::span<const std::byte> IconFileBytes(HICON icon)
{
    Icons& icons = TheIcons();
    std::lock_guard guard(icons.lock);
    // The lower bound is tested first, because a negative difference would convert to a huge
    // index. With three icons, 0x4000 to 0x4002 are accepted and 0x4003 gives an empty span.
    if (icon.value < first_icon || std::size_t(icon.value - first_icon) >= icons.files.size())
        return {};
    return icons.files[icon.value - first_icon];
}

}  // namespace platform::resource
