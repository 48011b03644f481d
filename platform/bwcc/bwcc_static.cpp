// "BorStatic": a left-aligned text on the dialog grey, as the frame's status texts use it.
#include <QLabel>

#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/bwcc_classes.h"
#include "platform/controls/control_widget.h"

namespace bwcc {

namespace {

QWidget* MakeBorStatic(HWND, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // With Qt's default format a text that looks like markup, such as "<b>", would be interpreted
    // instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A child widget does not fill its own background by default, so without this the Window
    // colour set below would not show.
    label->setAutoFillBackground(true);
    // The colours are changed on a copy of the palette, so they reach the label only through
    // setPalette.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

LRESULT StaticMessage(HWND control, QLabel* label, UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::controls::ShowTextMessage(control, message, wParam, lParam,
                                               [label](const QString& text) { label->setText(text); });
}

}  // namespace

void RegisterStaticClass()
{
    platform::controls::RegisterControlClass(BWCC_STATIC_CLASS, platform::controls::ControlProc<QLabel, StaticMessage>,
                                             MakeBorStatic);
}

}  // namespace bwcc
