/*
 * Builds the Open, Save As and Printer Setup templates and registers them under the COMMDLG
 * module. Registration happens in the constructors of namespace-scope objects, during static
 * initialization, so no function has to be called for it. A caller then passes
 * CommonDialogInstance and a template id to DialogBoxParam, as RunPrinterSetup does. Open and Save
 * As share one builder, which adds its buttons to the controls from FileDialogLayoutControls.
 */
#include "platform/commdlg/standard_templates.h"

#include "platform/commdlg/file_dialog.h"
#include "platform/commdlg/print_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace platform::commdlg {

namespace {

using resource::DialogControl;
using resource::DialogTemplate;
namespace id = file_dialog_id;

constexpr DWORD kTab = WS_TABSTOP;
// LBS_HASSTRINGS makes an owner-drawn list keep its texts, which LBS_SORT needs to order them.
constexpr DWORD kListStyle =
    LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_DISABLENOSCROLL | WS_VSCROLL | WS_BORDER | kTab;

DialogTemplate FileTemplate(const char* caption)
{
    std::vector<DialogControl> controls = FileDialogLayoutControls();
    // The buttons start at 208, right of the directory column, which ends at 110 + 92 = 202. They
    // follow the layout controls, so the Tab key reaches them last.
    controls.insert(controls.end(), {
        DialogControl{"BUTTON", "OK", IDOK, 208, 6, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | kTab},
        DialogControl{"BUTTON", "Cancel", IDCANCEL, 208, 24, 50, 14, BS_PUSHBUTTON | WS_GROUP | kTab},
        DialogControl{"BUTTON", "&Read Only", id::kReadOnly, 208, 68, 50, 12, BS_AUTOCHECKBOX | WS_GROUP | kTab},
    });
    return DialogTemplate{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 36, .y = 24, .cx = 264,
                          .cy = 134, .caption = caption, .font_face = "Helv", .point_size = 8,
                          .controls = std::move(controls)};
}

DialogTemplate PrinterSetupTemplate()
{
    namespace setup = print_setup_id;
    // Controls are listed in Tab order. WS_GROUP on Portrait opens a group that runs up to the
    // paper list, the next control with WS_GROUP. Landscape must stay without it, or the two radio
    // buttons would no longer clear each other. Combo box heights include the open list, so 66 +
    // 80 = 146 may exceed the dialog's 96.
    return DialogTemplate{
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 30, .y = 23, .cx = 264, .cy = 96,
        .caption = "Printer Setup", .font_face = "Helv", .point_size = 8,
        .controls = {
            DialogControl{"BUTTON", "Printer", -1, 6, 4, 198, 34, BS_GROUPBOX},
            DialogControl{"COMBOBOX", "", setup::kPrinters, 12, 17, 186, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | kTab},
            DialogControl{"BUTTON", "Orientation", -1, 6, 42, 80, 48, BS_GROUPBOX},
            DialogControl{"BUTTON", "Po&rtrait", setup::kPortrait, 14, 56, 64, 12, BS_AUTORADIOBUTTON | WS_GROUP | kTab},
            DialogControl{"BUTTON", "&Landscape", setup::kLandscape, 14, 72, 64, 12, BS_AUTORADIOBUTTON},
            DialogControl{"BUTTON", "Paper", -1, 92, 42, 112, 48, BS_GROUPBOX},
            DialogControl{"STATIC", "Si&ze:", -1, 98, 56, 40, 9, SS_LEFT},
            DialogControl{"COMBOBOX", "", setup::kPapers, 98, 66, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | kTab},
            DialogControl{"BUTTON", "OK", IDOK, 212, 6, 46, 14, BS_DEFPUSHBUTTON | WS_GROUP | kTab},
            DialogControl{"BUTTON", "Cancel", IDCANCEL, 212, 24, 46, 14, BS_PUSHBUTTON | WS_GROUP | kTab},
        }};
}

const resource::DialogRegistration open_template{kCommonDialogModule, {kOpenTemplate}, FileTemplate("Open")};
const resource::DialogRegistration save_template{kCommonDialogModule, {kSaveTemplate}, FileTemplate("Save As")};
const resource::DialogRegistration printer_setup_template{kCommonDialogModule, {kPrinterSetupTemplate},
                                                          PrinterSetupTemplate()};

}  // namespace

HINSTANCE CommonDialogInstance()
{
    return resource::ModuleInstance(kCommonDialogModule);
}

}  // namespace platform::commdlg

// Returns a new vector on each call, so a caller can append its own controls, as FileTemplate
// does.
std::vector<platform::resource::DialogControl> FileDialogLayoutControls()
{
    using platform::commdlg::kListStyle;
    using platform::commdlg::kTab;
    using platform::resource::DialogControl;
    namespace id = file_dialog_id;
    // Order matters: a static label's mnemonic moves the focus to the next control that can take
    // it. Alt+N thus reaches the file name edit, and Alt+D passes over the static directory text
    // to the directory list.
    return {
        DialogControl{"STATIC", "File &Name:", id::kFileNameLabel, 6, 6, 76, 9, SS_LEFT},
        DialogControl{"EDIT", "", id::kFileName, 6, 16, 90, 12, ES_AUTOHSCROLL | ES_OEMCONVERT | WS_BORDER | kTab},
        DialogControl{"LISTBOX", "", id::kFiles, 6, 32, 90, 68, kListStyle},
        DialogControl{"STATIC", "&Directories:", -1, 110, 6, 92, 9, SS_LEFT},
        DialogControl{"STATIC", "", id::kDirectory, 110, 18, 92, 9, SS_LEFTNOWORDWRAP | SS_NOPREFIX},
        DialogControl{"LISTBOX", "", id::kDirectories, 110, 32, 92, 68, kListStyle},
        DialogControl{"STATIC", "List Files of &Type:", id::kTypesLabel, 6, 104, 90, 9, SS_LEFT},
        DialogControl{"COMBOBOX", "", id::kTypes, 6, 114, 90, 68, CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL | kTab},
        DialogControl{"STATIC", "Dri&ves:", id::kDrivesLabel, 110, 104, 92, 9, SS_LEFT},
        DialogControl{"COMBOBOX", "", id::kDrives, 110, 114, 92, 68,
                      CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | CBS_AUTOHSCROLL |
                          WS_VSCROLL | kTab},
    };
}
