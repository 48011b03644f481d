// TResId: how the framework names a resource, by number or by text ("MM", "PATT", 1250).
#pragma once

#include "platform/resource/resource_name.h"

using TResId = platform::resource::ResourceName;
