/*
 * Turns a font object and a string into measurements and a one-byte-per-pixel ink mask by way of
 * Qt. QtFont finds the pixel size for the object's height and stores it in the object;
 * MeasureFont, TextWidth and RasteriseText all start from that font, so they agree on one size.
 * RasteriseText takes its mask size from the other two, lets Qt paint white on black and
 * thresholds the result.
 */
#include "platform/gdi/font_engine.h"
#include "platform/gdi/qt_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/host/qt_application.h"
#include "platform/host/qt_text.h"

namespace platform::gdi {

namespace {

constexpr int kDefaultCellHeight = 16;

std::string Lowered(const std::string& text)
{
    std::string lowered = text;
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

QString FamilyFor(const std::string& face)
{
    const std::string name = Lowered(face);
    if (name.empty() || name == "ms sans serif" || name == "helv" || name == "system" || name == "arial")
        return QStringLiteral("DejaVu Sans");
    if (name == "courier" || name == "courier new" || name == "terminal")
        return QStringLiteral("DejaVu Sans Mono");
    if (name == "tms rmn" || name == "times new roman" || name == "ms serif")
        return QStringLiteral("DejaVu Serif");
    return host::QtText(face);
}

QFont FontAtPixelSize(const FontObject& object, int pixel_size)
{
    QFont font(FamilyFor(object.face));
    font.setStyleStrategy(QFont::NoAntialias);
    // Weight 0 means unspecified and becomes 400; the clamp then turns 1000 into 900.
    font.setWeight(QFont::Weight(std::clamp(object.weight == 0 ? 400 : object.weight, 100, 900)));
    font.setItalic(object.italic);
    font.setUnderline(object.underline);
    font.setPixelSize(std::max(pixel_size, 1));
    return font;
}

}  // namespace

QFont QtFont(const FontObject& object)
{
    host::EnsureApplication();
    // Zero marks a size not yet found. The result is kept across calls, so code that changes the
    // height or face later must set pixel_size back to 0. For height 20 the loop starts at size 20
    // and steps down until the whole line fits in 20 pixels, stopping at 1 even if that is still
    // too tall.
    if (object.pixel_size == 0) {
        if (object.height < 0) {
            object.pixel_size = -object.height;
        } else {
            const int cell = object.height == 0 ? kDefaultCellHeight : object.height;
            int size = cell;
            while (size > 1 && QFontMetrics(FontAtPixelSize(object, size)).height() > cell)
                --size;
            object.pixel_size = size;
        }
    }
    return FontAtPixelSize(object, object.pixel_size);
}

FontCell MeasureFont(const FontObject& object)
{
    // QtFont has to run before the leading is worked out, because it fills in object.pixel_size: a
    // 16-pixel cell with size 13 gives a leading of 3.
    const QFontMetrics metrics(QtFont(object));
    FontCell cell;
    cell.height = object.height > 0 ? std::max(object.height, metrics.height()) : metrics.height();
    cell.ascent = metrics.ascent();
    cell.internal_leading = std::max(cell.height - object.pixel_size, 0);
    cell.average_width = metrics.averageCharWidth();
    cell.max_width = metrics.maxWidth();
    return cell;
}

int TextWidth(const FontObject& object, std::string_view text)
{
    return QFontMetrics(QtFont(object)).horizontalAdvance(host::QtText(text));
}

TextMask RasteriseText(const FontObject& object, std::string_view text)
{
    const QFont font = QtFont(object);
    const FontCell cell = MeasureFont(object);
    TextMask mask;
    mask.width = TextWidth(object, text);
    mask.height = cell.height;
    mask.ink.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
    if (mask.width <= 0 || mask.height <= 0)
        return mask;
    QImage image(mask.width, mask.height, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // drawText takes the baseline as y, so passing the ascent puts the top of the cell in row
        // 0.
        painter.drawText(0, cell.ascent, host::QtText(text));
    }
    for (int y = 0; y < mask.height; ++y) {
        // Qt pads image rows to 4 bytes while the mask is packed, so the two need separate row
        // arithmetic.
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < mask.width; ++x)
            mask.ink[std::size_t(y) * std::size_t(mask.width) + std::size_t(x)] = line[x] >= 128 ? 1 : 0;
    }
    return mask;
}

}  // namespace platform::gdi
