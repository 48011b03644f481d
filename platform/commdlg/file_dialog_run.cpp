// The file dialog's own processing: filling its lists and following the user's moves.
#include "platform/commdlg/file_dialog_run.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/string_case.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"

namespace platform::commdlg {

namespace {

namespace id = file_dialog_id;

// Runs that are active, innermost last.
std::vector<FileDialogRun*>& ActiveRuns()
{
    // The pointers are not owned: a run adds itself in its constructor and takes itself out in its
    // destructor.
    static std::vector<FileDialogRun*> runs;
    return runs;
}

bool IsDirectory(const std::string& dos_path)
{
    // A path that HostPath cannot map counts as no directory, and the error_code overload keeps a
    // file system failure from throwing.
    const auto host = rtl::HostPath(dos_path);
    std::error_code error;
    return host && std::filesystem::is_directory(*host, error);
}

bool IsFile(const std::string& dos_path)
{
    const auto host = rtl::HostPath(dos_path);
    std::error_code error;
    return host && std::filesystem::exists(*host, error) && !std::filesystem::is_directory(*host, error);
}

// The parent directory of a full DOS path ("C:\" for a name at the root).
std::string ParentOf(const std::string& full_path)
{
    // "C:\A.TXT" has its last backslash at index 2 and gives "C:\", with the backslash kept;
    // "C:\DIR\A.TXT" has it at 6 and gives "C:\DIR".
    const std::size_t slash = full_path.find_last_of('\\');
    return slash <= 2 ? full_path.substr(0, 3) : full_path.substr(0, slash);
}

// Where a typed name's directory part ends: after its last separator, or after a drive.
std::size_t NameStart(const std::string& text)
{
    // "DIR\A.TXT" gives 4, "C:A.TXT" gives 2 and "A.TXT" gives 0.
    const std::size_t slash = text.find_last_of("\\/");
    if (slash != std::string::npos)
        return slash + 1;
    return text.size() >= 2 && text[1] == ':' ? 2 : 0;
}

bool IsDriveOnly(const std::string& text)
{
    return text.size() == 2 && text[1] == ':';
}

std::string Trimmed(std::string text)
{
    // For a text of blanks alone this erases everything; the next line then gets npos + 1, which
    // wraps to 0, and finds nothing left to remove.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string TextOf(HWND window)
{
    // The extra byte is room for the NUL that GetWindowText writes; the resize below cuts the
    // string to the characters copied.
    std::string text(std::size_t(GetWindowTextLength(window)) + 1, '\0');
    text.resize(std::size_t(GetWindowText(window, text.data(), int(text.size()))));
    return text;
}

// Sends a string to a list or combo control.
void AddString(HWND dialog, int control, UINT message, const std::string& text)
{
    SendDlgItemMessage(dialog, control, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

FileDialogRun::FileDialogRun(OPENFILENAME& ofn) : ofn_(ofn), filters_(ParseFilters(ofn.lpstrFilter))
{
    ActiveRuns().push_back(this);
}

FileDialogRun::~FileDialogRun()
{
    std::erase(ActiveRuns(), this);
}

FileDialogRun* FileDialogRun::Of(HWND dialog)
{
    // A bound window finds its run by its handle. A window not seen before takes the innermost run
    // that has none yet, so when a hook opens another file dialog, each window keeps its own run.
    std::vector<FileDialogRun*>& runs = ActiveRuns();
    for (FileDialogRun* run : runs) {
        if (run->dialog_ == dialog)
            return run;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (!(*run)->dialog_) {
            (*run)->dialog_ = dialog;
            return *run;
        }
    }
    return nullptr;
}

BOOL FileDialogRun::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    FileDialogRun* run = Of(dialog);
    if (run == nullptr)
        return FALSE;
    if (message == WM_INITDIALOG) {
        run->Initialize();
        // The hook's answer is dropped here, because the dialog has already done its own part of
        // the start.
        run->Hook(message, wParam, reinterpret_cast<LPARAM>(&run->ofn_));
        run->SelectName();  // also the name that the hook may have put there
        // FALSE tells the dialog manager not to set the focus itself, which would undo SelectName.
        return FALSE;
    }
    if (run->Hook(message, wParam, lParam))
        return TRUE;
    // The hook may have destroyed the window, hence the IsWindow test. The message has the 16-bit
    // layout: the control id in wParam, the notification code in the high word of lParam.
    if (message == WM_COMMAND && IsWindow(dialog))
        return run->Command(wParam, HIWORD(static_cast<DWORD>(lParam))) ? TRUE : FALSE;
    return FALSE;
}

BOOL FileDialogRun::Hook(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!(ofn_.Flags & OFN_ENABLEHOOK) || ofn_.lpfnHook == nullptr)
        return FALSE;
    return ofn_.lpfnHook(dialog_, message, wParam, lParam);
}

void FileDialogRun::Initialize()
{
    if (ofn_.lpstrTitle != nullptr)
        SetWindowText(dialog_, ofn_.lpstrTitle);
    // An initial directory that does not resolve or does not exist is passed over without a
    // message, and the dialog starts in the current one.
    if (ofn_.lpstrInitialDir != nullptr && *ofn_.lpstrInitialDir != '\0') {
        if (const auto initial = rtl::FullDosPath(ofn_.lpstrInitialDir); initial && IsDirectory(*initial))
            ChangeDirectory(*initial);
    }
    // A caller's template may leave this box out.
    if (HWND read_only = GetDlgItem(dialog_, id::kReadOnly)) {
        if (ofn_.Flags & OFN_HIDEREADONLY)
            ShowWindow(read_only, SW_HIDE);
        CheckDlgButton(dialog_, id::kReadOnly, (ofn_.Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
    }
    for (const FileFilter& filter : filters_)
        AddString(dialog_, id::kTypes, CB_ADDSTRING, filter.description);
    filter_ = ChosenFilter(ofn_.nFilterIndex, filters_.size());
    // Without filters pattern_ keeps its initial "*.*".
    if (!filters_.empty()) {
        pattern_ = filters_[filter_].pattern;
        SendDlgItemMessage(dialog_, id::kTypes, CB_SETCURSEL, WPARAM(filter_), 0);
    }
    // A wildcard name from the caller replaces the filter's pattern: "*.txt" in lpstrFile lists
    // *.txt, whichever filter is selected. A plain name goes into the edit and leaves the pattern
    // alone.
    const std::string given = ofn_.lpstrFile != nullptr ? Trimmed(ofn_.lpstrFile) : std::string();
    if (HasWildcard(given))
        pattern_ = given;
    SetItemText(id::kFileName, given.empty() || HasWildcard(given) ? pattern_ : given);
    // The lists come last, since they depend on the directory and the pattern settled above.
    FillDrives();
    FillDirectories();
    FillFiles();
}

void FileDialogRun::SelectName()
{
    SetFocus(GetDlgItem(dialog_, id::kFileName));
    // Start and end are packed into lParam, and the end 0xFFFF reaches past the text, so all of it
    // is selected.
    SendDlgItemMessage(dialog_, id::kFileName, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// Notifications of the dialog's own controls that need no action still answer true; only an
// unknown id answers false.
bool FileDialogRun::Command(int control, WORD code)
{
    switch (control) {
    case IDOK: Ok(); return true;
    case IDCANCEL: EndDialog(dialog_, IDCANCEL); return true;
    case id::kFiles:
        if (code == LBN_SELCHANGE)
            TakeSelectedFile();
        else if (code == LBN_DBLCLK) {
            // The name goes into the edit first and is then handled as if typed, so a double click
            // passes the same checks as OK.
            TakeSelectedFile();
            TakeTypedName();
        }
        return true;
    case id::kDirectories:
        if (code == LBN_DBLCLK)
            OpenDirectoryEntry();
        return true;
    case id::kTypes:
        if (code == CBN_SELCHANGE) {
            const LRESULT chosen = SendDlgItemMessage(dialog_, id::kTypes, CB_GETCURSEL, 0, 0);
            // The answer is negative when nothing is selected, so the sign is tested before the
            // cast to an unsigned type.
            if (chosen >= 0 && std::size_t(chosen) < filters_.size())
                ChooseFilter(std::size_t(chosen));
        }
        return true;
    case id::kDrives:
        if (code == CBN_SELCHANGE) {
            const LRESULT chosen = SendDlgItemMessage(dialog_, id::kDrives, CB_GETCURSEL, 0, 0);
            char text[8] = {};
            // text has 8 bytes including the NUL, so only entries of up to 7 characters are
            // fetched; "c:" needs 3 bytes.
            if (chosen >= 0 && SendDlgItemMessage(dialog_, id::kDrives, CB_GETLBTEXTLEN, WPARAM(chosen), 0) < 8) {
                SendDlgItemMessage(dialog_, id::kDrives, CB_GETLBTEXT, WPARAM(chosen), reinterpret_cast<LPARAM>(text));
                ChangeDrive(text[0]);
            }
        }
        return true;
    default: return false;
    }
}

void FileDialogRun::Ok()
{
    // Enter in the directory list opens its selected entry, as a double click does.
    if (const HWND directories = GetDlgItem(dialog_, id::kDirectories); directories && GetFocus() == directories)
        return OpenDirectoryEntry();
    TakeTypedName();
}

// The order of the cases matters. Wildcards are sorted out before the text is resolved as a path,
// and the directory test comes before the default extension, so an existing "DIR" is opened and
// does not become "DIR.TXT". Only Finish, at the end, closes the dialog.
void FileDialogRun::TakeTypedName()
{
    const std::string text = Trimmed(ItemText(id::kFileName));
    if (text.empty())
        return;
    if (IsDriveOnly(text)) {
        if (!rtl::DriveExists(text[0]))
            return Complain(text + "\nThis drive does not exist.\nCheck the drive letter and try again.");
        ChangeDrive(text[0]);
        // The pattern stays the same, but this puts it back into the edit in place of the typed
        // drive.
        return UsePattern(pattern_);
    }
    // "C:\DIR\*.TXT" splits into "C:\DIR\" and "*.TXT"; only the second part may hold a wildcard.
    const std::string folder = text.substr(0, NameStart(text));
    const std::string name = text.substr(folder.size());
    if (HasWildcard(folder))
        return Complain(text + "\nThis is not a valid file name.");
    if (HasWildcard(name)) {
        if (!folder.empty()) {
            const auto directory = rtl::FullDosPath(folder);
            if (!directory || !IsDirectory(*directory))
                return Complain(text + "\nThis directory does not exist.\nCheck the path and try again.");
            // The folder has to be current before UsePattern fills the file list with the new
            // pattern.
            OpenDirectory(*directory);
        }
        return UsePattern(name);
    }
    auto full = rtl::FullDosPath(text);
    if (!full)
        return Complain(text + "\nThis is not a valid file name.");
    if (IsDirectory(*full)) {
        OpenDirectory(*full);
        return UsePattern(pattern_);
    }
    // Any dot in the name counts as an extension. With the default "TXT", "README" is kept when
    // such a file exists and otherwise becomes "README.TXT".
    const bool has_extension = name.find('.') != std::string::npos;
    if (!has_extension && ofn_.lpstrDefExt != nullptr && *ofn_.lpstrDefExt != '\0' && !IsFile(*full))
        *full += std::string(".") + ofn_.lpstrDefExt;
    const std::string directory = ParentOf(*full);
    if ((ofn_.Flags & OFN_PATHMUSTEXIST) && !IsDirectory(directory))
        return Complain(directory + "\nThis directory does not exist.\nCheck the path and try again.");
    // The message names the file without its directory: the backslash between them is skipped too,
    // unless the directory is a root such as "C:\", which already includes it.
    if ((ofn_.Flags & OFN_FILEMUSTEXIST) && !IsFile(*full))
        return Complain(full->substr(directory.size() + (directory.ends_with('\\') ? 0 : 1)) +
                        "\nThis file does not exist.\nCheck the file name and try again.");
    Finish(*full);
}

void FileDialogRun::UsePattern(const std::string& pattern)
{
    // Callers also pass pattern_ itself, and assigning a string to itself leaves it unchanged.
    pattern_ = pattern;
    SetItemText(id::kFileName, pattern_);
    FillFiles();
    SelectName();
}

void FileDialogRun::ChangeDrive(char letter)
{
    // 'c' gives 'C' - 'A' + 1 = 3. The result is not tested; the lists are filled from whatever
    // drive and directory are current afterwards.
    rtl::_chdrive(rtl::ToUpperAscii(letter) - 'A' + 1);
    FillDrives();
    FillDirectories();
    FillFiles();
}

bool FileDialogRun::ChangeDirectory(const std::string& dos_path)
{
    // The drive call is left out when chdir fails. The path must be a full one, since its first
    // character is read as the drive letter.
    return rtl::chdir(dos_path.c_str()) == 0 && rtl::_chdrive(rtl::ToUpperAscii(dos_path[0]) - 'A' + 1) == 0;
}

bool FileDialogRun::OpenDirectory(const std::string& dos_path)
{
    // On failure the lists are left as they are.
    if (!ChangeDirectory(dos_path))
        return false;
    // dos_path may refer to an element of directory_entries_, which FillDirectories clears, so it
    // must not be read from here on.
    FillDrives();
    FillDirectories();
    FillFiles();
    return true;
}

void FileDialogRun::Finish(const std::string& full_path)
{
    const auto host = rtl::HostPath(full_path);
    // The way to the host path and back gives the path the form that DosPath writes; a path
    // without a host counterpart stays as it is.
    const std::string path = host ? rtl::DosPath(*host) : full_path;
    // "C:\DIR\A.TXT" has name_start 7 and dot 8, so the offsets stored below are 7 and 9. For
    // "C:\DIR\A" the extension offset is 8, where the NUL is.
    const std::size_t name_start = path.find_last_of('\\') + 1;
    const std::size_t dot = path.find('.', name_start);
    // The added 1 is the NUL: a path of 12 characters needs nMaxFile to be at least 13.
    if (ofn_.lpstrFile == nullptr || path.size() + 1 > ofn_.nMaxFile) {
        if (ofn_.lpstrFile != nullptr && ofn_.nMaxFile >= 2) {
            // The size is capped so that it fits the two bytes, and is stored only when the buffer
            // has room for them.
            const WORD needed = static_cast<WORD>(std::min<std::size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(ofn_.lpstrFile, &needed, sizeof needed);
        }
        // RunFileDialog answers FALSE for IDABORT and reads this flag to report the reason.
        buffer_too_small = true;
        EndDialog(dialog_, IDABORT);
        return;
    }
    std::memcpy(ofn_.lpstrFile, path.c_str(), path.size() + 1);
    ofn_.nFileOffset = static_cast<UINT>(name_start);
    ofn_.nFileExtension = static_cast<UINT>(dot == std::string::npos ? path.size() : dot + 1);
    if (ofn_.lpstrFileTitle != nullptr && ofn_.nMaxFileTitle > 0) {
        // Cut to leave room for the NUL: with nMaxFileTitle 4, "A.TXT" becomes "A.T".
        const std::string title = path.substr(name_start).substr(0, ofn_.nMaxFileTitle - 1);
        std::memcpy(ofn_.lpstrFileTitle, title.c_str(), title.size() + 1);
    }
    ofn_.nFilterIndex = static_cast<DWORD>(filter_ + 1);
    // The record may come in with these bits set, so they are cleared before the outcome sets them
    // again.
    ofn_.Flags &= ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    // A hidden box does not count, even when Initialize checked it for the caller's OFN_READONLY.
    if (IsWindowVisible(GetDlgItem(dialog_, id::kReadOnly)) && IsDlgButtonChecked(dialog_, id::kReadOnly))
        ofn_.Flags |= OFN_READONLY;
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    // Case is ignored, so "TXT" matches a default of "txt"; without a default extension the flag
    // stays clear.
    if (ofn_.lpstrDefExt != nullptr && !rtl::EqualNoCase(extension, ofn_.lpstrDefExt))
        ofn_.Flags |= OFN_EXTENSIONDIFFERENT;
    // The answer is not used: without OFN_PATHMUSTEXIST the directory may not exist, and the name
    // is returned all the same.
    ChangeDirectory(ParentOf(path));
    EndDialog(dialog_, IDOK);
}

void FileDialogRun::Complain(const std::string& text)
{
    MessageBox(dialog_, text.c_str(), TextOf(dialog_).c_str(), MB_OK | MB_ICONEXCLAMATION);
    SelectName();
}

void FileDialogRun::FillDirectories()
{
    const std::string current = rtl::getcwd();
    SetItemText(id::kDirectory, current);
    SendDlgItemMessage(dialog_, id::kDirectories, LB_RESETCONTENT, 0, 0);
    // Cleared together with the list box, because entry n of the list opens directory_entries_[n].
    directory_entries_.clear();
    // The tree from the root down to the current directory, then its subdirectories one level
    // deeper; entries are indented by their depth.
    const auto add = [this](int depth, const std::string& name, const std::string& path) {
        const std::string text = std::string(std::size_t(depth) * 2, ' ') + name;
        // Inserting at -1 appends without sorting; LB_ADDSTRING could reorder a sorted list and
        // break the match with directory_entries_.
        SendDlgItemMessage(dialog_, id::kDirectories, LB_INSERTSTRING, WPARAM(-1),
                           reinterpret_cast<LPARAM>(text.c_str()));
        directory_entries_.push_back(path);
    };
    // "C:\DIR\SUB" gives "C:\" at depth 0, "DIR" at 1 with the path "C:\DIR", and "SUB" at 2.
    // After the last backslash find answers npos, which min turns into the end of the text. At a
    // root the loop does not run.
    std::string path = current.substr(0, 3);
    add(0, path, path);
    int depth = 0;
    for (std::size_t start = 3; start < current.size();) {
        const std::size_t end = std::min(current.find('\\', start), current.size());
        path = current.substr(0, end);
        add(++depth, current.substr(start, end - start), path);
        start = end + 1;
    }
    // Done before the subdirectories are added, while the current directory is still the last
    // entry.
    SendDlgItemMessage(dialog_, id::kDirectories, LB_SETCURSEL, WPARAM(directory_entries_.size() - 1), 0);
    const std::string below = current.ends_with('\\') ? current : current + "\\";
    for (const std::string& name : Subdirectories(current))
        add(depth + 1, name, below + name);
}

void FileDialogRun::FillFiles()
{
    SendDlgItemMessage(dialog_, id::kFiles, LB_RESETCONTENT, 0, 0);
    // No parallel list is needed here, as TakeSelectedFile reads the name back from the list box.
    for (const std::string& name : MatchingFiles(pattern_))
        AddString(dialog_, id::kFiles, LB_ADDSTRING, name);
}

void FileDialogRun::FillDrives()
{
    SendDlgItemMessage(dialog_, id::kDrives, CB_RESETCONTENT, 0, 0);
    // _getdrive counts from 1, so 3 gives 'a' + 3 - 1 = 'c', in the lower case of the entries.
    // When neither listed drive is current, none is selected.
    const char current = static_cast<char>('a' + rtl::_getdrive() - 1);
    for (const char drive : {rtl::kPrefixDrive, rtl::kHostRootDrive}) {
        const std::string text{rtl::ToLowerAscii(drive), ':'};
        AddString(dialog_, id::kDrives, CB_ADDSTRING, text);
        if (text[0] == current)
            SendDlgItemMessage(dialog_, id::kDrives, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str()));
    }
}

// The index must lie within filters_, which Command checks; Finish later reports it to the caller
// counted from 1.
void FileDialogRun::ChooseFilter(std::size_t index)
{
    filter_ = index;
    UsePattern(filters_[index].pattern);
}

void FileDialogRun::OpenDirectoryEntry()
{
    const LRESULT entry = SendDlgItemMessage(dialog_, id::kDirectories, LB_GETCURSEL, 0, 0);
    if (entry >= 0 && std::size_t(entry) < directory_entries_.size())
        OpenDirectory(directory_entries_[std::size_t(entry)]);
}

void FileDialogRun::TakeSelectedFile()
{
    const LRESULT entry = SendDlgItemMessage(dialog_, id::kFiles, LB_GETCURSEL, 0, 0);
    const LRESULT length = SendDlgItemMessage(dialog_, id::kFiles, LB_GETTEXTLEN, WPARAM(entry), 0);
    if (entry < 0 || length < 0)
        return;
    // The extra byte takes the NUL that LB_GETTEXT writes and is cut off again below.
    std::string name(std::size_t(length) + 1, '\0');
    SendDlgItemMessage(dialog_, id::kFiles, LB_GETTEXT, WPARAM(entry), reinterpret_cast<LPARAM>(name.data()));
    name.resize(std::size_t(length));
    SetItemText(id::kFileName, name);
}

std::string FileDialogRun::ItemText(int control) const
{
    return TextOf(GetDlgItem(dialog_, control));
}

void FileDialogRun::SetItemText(int control, const std::string& text) const
{
    SetDlgItemText(dialog_, control, text.c_str());
}

}  // namespace platform::commdlg
