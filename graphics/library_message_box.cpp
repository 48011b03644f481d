/*
 * Passes the strings' text to BWCCMessageBox and returns its answer unchanged.
 */
#include "graphics/library_message_box.h"

#include "platform/bwcc/bwcc.h"

int LibraryMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    return BWCCMessageBox(owner, text.c_str(), caption.c_str(), style);
}
