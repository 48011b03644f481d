// Loading a module's resources: menus, bitmaps and icons by name or number (LoadString is in
// load_string.h). Each answers a null handle when the module has no such resource.
#pragma once

#include <cstddef>
#include <span>

#include "platform/base/wintypes.h"
#include "platform/resource/resource_name.h"

// A new menu bar with the template's popups and items (texts, ids and grayed states as given).
HMENU LoadMenu(HINSTANCE instance, const platform::resource::ResourceName& name);
// A new bitmap compatible with the display, holding the resource's picture in the display's
// static colours, so that no palette realised later changes it.
HBITMAP LoadBitmap(HINSTANCE instance, const platform::resource::ResourceName& name);
// The module's icon; loading it again gives the same handle.
HICON LoadIcon(HINSTANCE instance, const platform::resource::ResourceName& name);

namespace platform::resource {

// The icon file behind a loaded icon handle; empty for any other handle.
std::span<const std::byte> IconFileBytes(HICON icon);

}  // namespace platform::resource
