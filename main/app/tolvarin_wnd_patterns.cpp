// TTolvarinWnd: loading the pattern collection at start-up, and the pattern dialog.
#include <algorithm>
#include <string>

#include "common/welcome.h"
#include "main/app/tolvarin_wnd.h"
#include "main/dialogs/patt_dialog.h"
#include "main/engine/pattern_files.h"
#include "main/engine/velk_patt.h"
#include "platform/kernel/module_file_name.h"
#include "platform/owl/control.h"
#include "platform/rtl/directory.h"

void TTolvarinWnd::LoadPatterns(std::int16_t initial_index, std::int16_t count)
{
    const int files = std::min<int>(count, TVelkPatt::kMaxPatterns);
    const std::string program = ProgramDirectory(kernel::ModuleFileName());
    const std::string folder = PatternFolder(program);
    PatternSet = new TVelkPatt(this, folder.c_str(), initial_index);
    // Each file is read by its whole path, so no current directory and no path length decides
    // which file is read.
    for (int i = 0; i < files; ++i) {
        StatusText->SetText(("Loading Pattern #" + std::to_string(i + 1)).c_str());
        const std::string file = folder + "\\" + PatternFileName(i);
        if (!PatternSet->AddGifFile(file.c_str())) {
            if (Splash != nullptr) {
                Splash->WaitAndClose();
                Splash = nullptr;
            }
            break;
        }
    }
    // A stored choice that names no loaded pattern picks the first one.
    PatternSet->KeepCurrentInRange();
    // The Open and Save dialogs start in the program's directory.
    rtl::_chdrive(program[0] - 'A' + 1);
    rtl::chdir(program.c_str());
    StatusText->SetText("");
}

void TTolvarinWnd::CmPatterns()
{
    TPattDialog(this, "PATT", PatternSet).Execute();
}
