// Private: an icon as a Qt image, for a window's title bar and for icon controls. The suite's own
// kind of icon file is decoded by the layer; other kinds go through Qt's reader, which loads its
// image-format plug-ins for them.
#pragma once

#include <QImage>

#include "platform/base/wintypes.h"

namespace platform::user {

// The first image of a loaded icon; a null image when it has none that can be read.
QImage IconImage(HICON icon);

}  // namespace platform::user
