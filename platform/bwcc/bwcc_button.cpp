// "BorBtn": push buttons with pictures. OK (1), Cancel (2) and Help (998) show the library's
// glyph above their standard word; a button whose program has the bitmaps id + 1000 and
// id + 3000 shows them for its normal and pressed states, as does one given bitmaps by
// BBM_SETBITS (normal, pressed, focused); with the bitmap style the bitmap id + 1000 is all
// it shows. Any other button shows its text. Low style bits 1 make it the default button.
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <array>

#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/bwcc_classes.h"
#include "platform/controls/control_widget.h"
#include "platform/controls/controls.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/image_conversion.h"
#include "platform/resource/load_resources.h"

namespace bwcc {

namespace {

using platform::controls::StyleOf;

// Where the standard glyphs are loaded from. RegisterButtonClass sets it, and the BorButton
// constructor reads it.
HINSTANCE library_instance;

// Copies the pixels, so the image stays valid after the bitmap is deleted. A null handle gives a
// null image.
QImage ImageOf(HBITMAP bitmap)
{
    if (!bitmap)
        return {};
    const platform::gdi::RgbSurface rgb = platform::gdi::BitmapToRgb(bitmap, HPALETTE());
    QImage image(rgb.Width(), rgb.Height(), QImage::Format_RGB32);
    for (int y = 0; y < rgb.Height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        // Format_RGB32 wants 0xFF in the top byte: a pixel 0x123456 is stored as 0xFF123456.
        for (int x = 0; x < rgb.Width(); ++x)
            line[x] = 0xFF000000u | rgb.Pixel(x, y);
    }
    return image;
}

// A null result marks an id without a standard look; the constructor then loads no glyph.
const char* StandardWord(int id)
{
    switch (id) {
    case 1: return "OK";
    case 2: return "Cancel";
    case BWCC_IDHELP: return "Help";
    default: return nullptr;
    }
}

// A button with up to three sources for its look: bitmaps given by message, the program's own
// bitmaps, and the library's glyph with its word. With none of them it is painted as a plain Qt
// button. The constructor loads the own bitmaps and the glyph once, and paintEvent chooses among
// the sources at each paint.
class BorButton : public QPushButton {
public:
    BorButton(HWND control, QWidget* parent) : QPushButton(parent), control_(control)
    {
        const int id = GetDlgCtrlID(control);
        const HINSTANCE program(static_cast<WORD>(GetWindowLong(control, GWW_HINSTANCE)));
        // Id 5, for example, loads bitmaps 1005 and 3005. The third slot, for the focused state,
        // stays null in this set.
        own_[0] = LoadBitmap(program, id + 1000);
        own_[1] = LoadBitmap(program, id + 3000);
        // The program's normal bitmap takes precedence: the glyph is loaded only when that is
        // missing and the id has a standard word.
        if (!own_[0] && StandardWord(id) != nullptr) {
            const HBITMAP glyph = LoadBitmap(library_instance, id);
            glyph_ = ImageOf(glyph);
            DeleteObject(glyph);
        }
        // Qt would otherwise let a push button in a dialog become the default when it gets the
        // focus; here the style alone decides.
        setAutoDefault(false);
        setDefault((StyleOf(control) & 0x0F) == 1);
    }
    ~BorButton() override
    {
        // Only the bitmaps loaded by the constructor are deleted. Those in given_ belong to the
        // sender of BBM_SETBITS.
        for (HBITMAP bitmap : own_) {
            if (bitmap)
                DeleteObject(bitmap);
        }
    }

    void SetBits(const HBITMAP* bits)
    {
        // The handles are copied, so the caller's array may go after the call, though the bitmaps
        // must stay. A null pointer clears the set, and the button returns to its own look.
        for (int i = 0; i < 3; ++i)
            given_[static_cast<std::size_t>(i)] = bits != nullptr ? bits[i] : HBITMAP();
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const HBITMAP picture = Picture();
        const bool bitmap_only = StyleOf(control_) & BWCC_BITMAP_STYLE;
        if (bitmap_only) {
            // Only the bitmap, or nothing when the program has none.
            if (picture) {
                QPainter painter(this);
                painter.drawImage(0, 0, ImageOf(picture));
            }
            return;
        }
        // With neither a picture nor a glyph, Qt draws the button with its text.
        if (!picture && glyph_.isNull()) {
            QPushButton::paintEvent(event);
            return;
        }
        // The button's face and frame without its text, then the picture.
        QPainter painter(this);
        QStyleOptionButton face;
        initStyleOption(&face);
        face.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &face, &painter, this);
        // While the button is down, its content moves one pixel right and down.
        const int shift = isDown() ? 1 : 0;
        if (picture) {
            QImage image = ImageOf(picture);
            if (!isEnabled())
                image = image.convertToFormat(QImage::Format_Grayscale8);
            // Centred: a 40 pixel wide image on a 60 pixel wide button starts at x = 10, or at 11
            // while pressed.
            painter.drawImage((width() - image.width()) / 2 + shift, (height() - image.height()) / 2 + shift, image);
            return;
        }
        // glyph_ is loaded only for an id with a standard word, so this lookup relies on the
        // control's id staying the same.
        const QString word = platform::controls::QtText(StandardWord(GetDlgCtrlID(control_)));
        const int text_height = fontMetrics().height();
        // Glyph and word are centred as one block: with height 50, a glyph of 20 and text of 14,
        // the glyph starts at 8 and the word at 28.
        const int top = (height() - glyph_.height() - text_height) / 2;
        painter.drawImage((width() - glyph_.width()) / 2 + shift, top + shift, glyph_);
        painter.setPen(isEnabled() ? Qt::black : Qt::gray);
        painter.drawText(QRect(shift, top + glyph_.height() + shift, width(), text_height), Qt::AlignHCenter, word);
    }

private:
    // The bitmap for the state the button is in.
    HBITMAP Picture() const
    {
        // The sets are not mixed: given_ counts only when its normal bitmap is present. Pressed
        // goes before focused, and a state without a bitmap falls back to the normal one.
        const std::array<HBITMAP, 3>& bits = given_[0] ? given_ : own_;
        if (isDown() && bits[1])
            return bits[1];
        if (hasFocus() && bits[2])
            return bits[2];
        return bits[0];
    }

    // Id and style are read again through this handle when painting, so a changed style shows at
    // the next paint.
    HWND control_;
    std::array<HBITMAP, 3> own_{};
    std::array<HBITMAP, 3> given_{};
    QImage glyph_;
};

QWidget* MakeBorButton(HWND control, QWidget* parent)
{
    auto* button = new BorButton(control, parent);
    // Without WS_TABSTOP the button takes the focus by a click but not by the Tab key.
    button->setFocusPolicy(StyleOf(control) & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(button, &QPushButton::clicked, button,
                     [control] { platform::controls::PostNotification(control, BN_CLICKED); });
    return button;
}

LRESULT ButtonMessage(HWND control, BorButton* button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BBM_SETBITS:
        button->SetBits(reinterpret_cast<const HBITMAP*>(lParam));
        return 0;
    case BM_GETSTATE:
        return button->isDown() ? 4 : 0;
    case BM_SETSTATE:
        button->setDown(wParam != 0);
        return 0;
    default:
        // Messages without a case of their own go to the shared text handling, which uses the
        // callback to put a new text on the Qt button.
        return platform::controls::ShowTextMessage(control, message, wParam, lParam,
                                                   [button](const QString& text) { button->setText(text); });
    }
}

}  // namespace

void RegisterButtonClass(HINSTANCE library)
{
    // Stored before the class is registered, so that it is set by the time a button can be made.
    library_instance = library;
    platform::controls::RegisterControlClass(BWCC_BUTTON_CLASS,
                                             platform::controls::ControlProc<BorButton, ButtonMessage>, MakeBorButton);
}

}  // namespace bwcc
