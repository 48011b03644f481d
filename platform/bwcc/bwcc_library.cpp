// The library's entries: LibMain registers its window classes when the layer loads it.
#include "platform/bwcc/bwcc.h"
#include "platform/bwcc/bwcc_classes.h"
#include "platform/user/message_box.h"

extern "C" int LibMain(HINSTANCE instance)
{
    bwcc::RegisterClasses(instance);
    return 1;
}

extern "C" int BWCCMessageBox(HWND owner, const char* text, const char* caption, UINT style)
{
    return platform::user::ShowMessageBox(owner, text, caption, style, platform::user::MessageBoxLook::Bwcc);
}

extern "C" UINT BWCCStartup()
{
    return 0x0200;
}
