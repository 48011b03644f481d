#include "main/dialogs/about_dialog.h"

#include <utility>

TAboutDialog::TAboutDialog(TWindow* parent, platform::resource::ResourceName resource)
    : TDialog(parent, std::move(resource))
{
}

TAboutDialog::~TAboutDialog() = default;
