/*
 * Hands the parent and the template on to TDialog, which does the work.
 */
#include "main/dialogs/about_dialog.h"

#include <utility>

TAboutDialog::TAboutDialog(TWindow* parent, TResId resource)
    : TDialog(parent, std::move(resource))
{
}

TAboutDialog::~TAboutDialog() = default;
