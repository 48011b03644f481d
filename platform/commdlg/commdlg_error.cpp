/*
 * Holds one error code for the whole process; reading does not clear it.
 */
#include "platform/commdlg/commdlg_error.h"

namespace {

DWORD last_error = 0;

}  // namespace

DWORD CommDlgExtendedError()
{
    return last_error;
}

void platform::commdlg::SetExtendedError(DWORD error)
{
    last_error = error;
}
