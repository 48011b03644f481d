/*
 * Decodes a loaded icon with the layer's own reader first, and hands the bytes to Qt's ICO reader
 * only when that gives no width and the file is not empty.
 */
#include "platform/user/icon_image.h"

#include <cstring>

#include "platform/resource/icon_bitmap.h"
#include "platform/resource/load_resources.h"

namespace platform::user {

QImage IconImage(HICON icon)
{
    const std::span<const std::byte> file = resource::IconFileBytes(icon);
    const resource::IconBitmap bitmap = resource::DecodeIconBitmap(file);
    QImage image;
    if (bitmap.width > 0) {
        image = QImage(bitmap.width, bitmap.height, QImage::Format_ARGB32);
        // The decoded pixels are packed without row padding, so row y starts y * width pixels in.
        for (int y = 0; y < bitmap.height; ++y)
            std::memcpy(image.scanLine(y), bitmap.argb.data() + std::size_t(y) * std::size_t(bitmap.width),
                        std::size_t(bitmap.width) * 4);
    } else if (!file.empty()) {
        image.loadFromData(reinterpret_cast<const uchar*>(file.data()), int(file.size()), "ICO");
    }
    return image;
}

}  // namespace platform::user
