/*
 * Loads three bitmaps, passes their array to a dialog button by message, and deletes them on
 * destruction.
 */
#include "common/btn_bits.h"

#include "platform/bwcc/bwcc.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/module.h"
#include "platform/owl/window.h"
#include "platform/resource/load_resources.h"
#include "platform/user/message_queue.h"

TBtnBits::TBtnBits(TWindow* dialog, int id, int normal_offset, int pressed_offset)
{
    const HINSTANCE module = dialog->GetModule()->GetInstance();
    Bits[0] = LoadBitmap(module, id + normal_offset);
    Bits[1] = LoadBitmap(module, id + pressed_offset);
    // Loaded a second time rather than copied from Bits[0], so each element owns a handle for the
    // destructor to delete.
    Bits[2] = LoadBitmap(module, id + normal_offset);
    SendMessage(GetDlgItem(dialog->HWindow, id), BBM_SETBITS, 0, reinterpret_cast<LPARAM>(Bits));
}

TBtnBits::~TBtnBits()
{
    for (HBITMAP bitmap : Bits) {
        if (bitmap)
            DeleteObject(bitmap);
    }
}
