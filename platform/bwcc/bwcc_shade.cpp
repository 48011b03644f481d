// "BorShade": a recessed group frame (style 1), with its text as a caption when it has one, or
// a raised shade (0x8000 added); it lies under the controls it surrounds and takes no input.
#include <QPainter>
#include <QWidget>

#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/bwcc_classes.h"
#include "platform/controls/control_widget.h"

namespace bwcc {

namespace {

class BorShade : public QWidget {
public:
    BorShade(bool raised, QWidget* parent) : QWidget(parent), raised_(raised)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QString caption;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor dark(128, 128, 128), light(255, 255, 255);
        int top = 0;
        if (!caption.isEmpty())
            top = fontMetrics().height() / 2;
        const QRect box(0, top, width() - 1, height() - 1 - top);
        if (raised_)
            painter.fillRect(box, QColor(192, 192, 192));
        // Recessed: dark above and left, light below and right; raised the other way round.
        painter.setPen(raised_ ? light : dark);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(raised_ ? dark : light);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        if (!caption.isEmpty()) {
            const int text_width = fontMetrics().horizontalAdvance(caption);
            const QRect text_box(6, 0, text_width + 4, fontMetrics().height());
            painter.fillRect(text_box, QColor(192, 192, 192));
            painter.setPen(Qt::black);
            painter.drawText(text_box, Qt::AlignCenter, caption);
        }
    }

private:
    bool raised_;
};

QWidget* MakeBorShade(HWND control, QWidget* parent)
{
    return new BorShade(platform::controls::StyleOf(control) & BWCC_SHADE_RAISED, parent);
}

LRESULT ShadeMessage(HWND control, BorShade* shade, UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::controls::ShowTextMessage(control, message, wParam, lParam, [shade](const QString& text) {
        shade->caption = text;
        shade->update();
    });
}

}  // namespace

void RegisterShadeClass()
{
    platform::controls::RegisterControlClass(BWCC_SHADE_CLASS, platform::controls::ControlProc<BorShade, ShadeMessage>,
                                             MakeBorShade);
}

}  // namespace bwcc
