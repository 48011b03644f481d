// The graphics interface of the layer: a software GDI over an emulated display.
#pragma once

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/palettes.h"
#include "platform/gdi/text.h"
