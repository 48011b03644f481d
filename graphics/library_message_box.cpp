#include "graphics/library_message_box.h"

#include "platform/user/message_box.h"

int LibraryMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    return MessageBox(owner, text.c_str(), caption.c_str(), style);
}
