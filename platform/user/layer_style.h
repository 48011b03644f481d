// Private: the application's style, the desktop style with the platform's MDI child frame: its
// measures (4-pixel borders, 23-pixel caption) and an empty menu button. The icons of a frame's
// system menu and of a menu bar's overflow button, which Qt asks for when it makes a subwindow or
// a menu bar, are read from the style's images only when first drawn: reading the first image
// loads Qt's image-format plug-ins, which a program that never shows them does without.
#pragma once

#include <QIcon>

namespace platform::user {

// The icon of an MDI child frame's menu button: none, a transparent 16-pixel square.
QIcon MdiMenuIcon();

// Makes the layer's style the application's style; the layer's one-time set-up calls it.
void UseLayerStyle();

}  // namespace platform::user
