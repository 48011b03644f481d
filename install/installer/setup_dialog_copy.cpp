// The installer dialog's buttons and its copy loop.
#include <string>

#include "install/copy/expand_copy_file.h"
#include "install/installer/file_entry.h"
#include "install/installer/install_ids.h"
#include "install/installer/media_copy.h"
#include "install/installer/setup_dialog.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/file.h"
#include "platform/rtl/string_case.h"
#include "platform/user/message_box.h"

namespace {

std::string ItemText(HWND item)
{
    // The extra character holds the terminator GetWindowText writes, and the resize to the
    // returned length drops it: "C:\APP" is read into 7 characters and kept as 6.
    std::string text(GetWindowTextLength(item) + 1, '\0');
    text.resize(GetWindowText(item, text.data(), static_cast<int>(text.size())));
    return text;
}

}  // namespace

// Go starts the copy or resumes it. After a Stop the typed text is no longer used: DestDir stays
// as first accepted and the loop goes on from FilesDone.
void TSetupDialog::CmGo()
{
    const HWND edit = GetDlgItem(IDC_DESTDIR);
    const std::string typed = ItemText(edit);
    if (State == StateAskDir) {
        // mkdir also fails for a directory that exists already, so only a failure without such a
        // directory is refused. The state then stays StateAskDir, and Go can be pressed again.
        if (rtl::mkdir(typed.c_str()) != 0 && !DirectoryExists(typed)) {
            MessageBox("Specified destination directory is incorrect and cannot be created.", "Note",
                       MB_OK | MB_ICONINFORMATION);
            SetDlgItemText(IDC_DESTDIR, DestDir.c_str());
            return;
        }
        DestDir = typed;
        State = StateCopying;
        ShowWindow(edit, SW_HIDE);
        CopyFiles();
    } else if (State == StateStopped) {
        State = StateCopying;
        CopyFiles();
    }
}

// Stop works through the message pump: PumpMessages lets CmStop run between two entries, and the
// loop condition then sees the changed State. FilesDone is a member, so the next call continues
// with the entry after the last one tried.
void TSetupDialog::CopyFiles()
{
    EnableItem(IDC_STOP, true);
    ::SetFocus(GetDlgItem(IDC_STOP));
    EnableItem(IDC_GO, false);
    EnableItem(IDC_EXIT, false);
    if (count_damaged_)
        ReportDamagedScript();
    // Every entry comes from the one media directory: there is no other disk to ask for, so
    // the entries' disk numbers do not stop the loop.
    while (FilesDone < FileCount && State == StateCopying) {
        // Counted before the copy, so the keys run from File1 to File<FileCount>. An entry that
        // fails is counted too and is not tried again after a Stop.
        ++FilesDone;
        const std::string key = "File" + std::to_string(FilesDone);
        if (!CopyEntry(kernel::GetPrivateProfileString("Files", key.c_str(), "", IniPath.c_str())))
            ++failed_entries_;
        PumpMessages();
    }
    // The count decides, not State: a Stop pressed during the last entry still ends in StateDone.
    // An empty script, with FileCount 0, comes straight here.
    if (FilesDone == FileCount) {
        State = StateDone;
        Finish();
        if (failed_entries_ > 0) {
            const std::string text = std::to_string(failed_entries_) + " of the " + std::to_string(FileCount) +
                                     " files could not be installed.";
            MessageBox(text.c_str(), "Error", MB_OK | MB_ICONSTOP);
        }
    } else {
        EnableItem(IDC_GO, true);
        EnableItem(IDC_EXIT, true);
    }
}

bool TSetupDialog::CopyEntry(const std::string& entry)
{
    StripTrailingBackslash(DestDir);
    const std::optional<FileEntry> fields = ParseFileEntry(entry);
    const std::optional<EntryPaths> paths =
        fields ? ComposeEntryPaths(*fields, SrcDir, DestDir, kernel::SystemDirectory()) : std::nullopt;
    if (!paths) {
        ReportDamagedScript();
        return false;
    }
    if (!paths->subdirectory.empty())
        rtl::mkdir(paths->subdirectory.c_str());  // an existing one is fine; a failure shows at the copy
    std::string source = paths->source;
    std::string destination = paths->destination;
    rtl::strlwr(source.data());
    rtl::strlwr(destination.data());
    SetItemText(IDC_LINE1, source);
    SetItemText(IDC_LINE2, "to...");
    SetItemText(IDC_LINE3, destination);
    const bool copied = CopyFromMedia(source, SrcDir, destination, paths->root);
    // The loop runs only while FilesDone is below FileCount, so the divisor is at least 1. The
    // division cuts: 3 of 8 files show 37. A damaged entry returned earlier and leaves the gauge
    // where it was.
    SetGauge(static_cast<int>(static_cast<std::int32_t>(FilesDone) * 100 / FileCount));
    return copied;
}

void TSetupDialog::ReportDamagedScript()
{
    MessageBox("Initialization file seems to be corrupted.", "Error", MB_OK | MB_ICONSTOP);
}

void TSetupDialog::Finish()
{
    const bool complete = failed_entries_ == 0 && !count_damaged_;
    SetItemText(IDC_LINE1, "");
    SetItemText(IDC_LINE2, complete ? "Installation completed" : "Installation not completed");
    SetItemText(IDC_LINE3, "");
    EnableItem(IDC_STOP, false);
    EnableItem(IDC_EXIT, true);
    ::SetFocus(GetDlgItem(IDC_EXIT));
    SetGauge(100);
    // CopyFiles reads the script's copy afresh for every entry, so it can go only when no more
    // entries will be read.
    rtl::remove(IniPath.c_str());
}

// Only marks the stop; the entry in hand is finished first, and CopyFiles enables Go once its loop
// has ended.
void TSetupDialog::CmStop()
{
    if (State != StateCopying)
        return;
    State = StateStopped;
    EnableItem(IDC_EXIT, true);
    EnableItem(IDC_STOP, false);
}

void TSetupDialog::CmExit()
{
    // While copying, the loop is still on the stack below this call and uses the dialog's members.
    if (State == StateCopying)
        return;
    Finish();
    Parent->SendMessage(WM_CLOSE);
}
