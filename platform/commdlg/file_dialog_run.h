// Private: one run of the file dialog, from its first message to the end of the modal loop.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/commdlg/file_filter.h"

namespace platform::commdlg {

class FileDialogRun {
public:
    // The run is bound to the dialog window at the window's first message.
    explicit FileDialogRun(OPENFILENAME& ofn);
    ~FileDialogRun();
    FileDialogRun(const FileDialogRun&) = delete;
    FileDialogRun& operator=(const FileDialogRun&) = delete;

    // The procedure of the dialog window (the caller's hook first).
    static BOOL Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    // Set when OK found a file whose path does not fit the caller's buffer.
    bool buffer_too_small = false;

private:
    static FileDialogRun* Of(HWND dialog);

    BOOL Hook(UINT message, WPARAM wParam, LPARAM lParam);
    void Initialize();
    // Answers whether the command was one of the dialog's own.
    bool Command(int id, WORD code);

    // The OK button; the look at the file name edit.
    void Ok();
    void TakeTypedName();
    void UsePattern(const std::string& pattern);
    // The process's current drive and directory; Open also lists the new place.
    bool ChangeDirectory(const std::string& dos_path);
    bool OpenDirectory(const std::string& dos_path);
    void ChangeDrive(char letter);
    void Finish(const std::string& full_path);
    void Complain(const std::string& text);
    // The focus to the file name edit with its whole text selected, so typing replaces it.
    void SelectName();

    void FillDirectories();
    void FillFiles();
    void FillDrives();
    void ChooseFilter(std::size_t index);
    void OpenDirectoryEntry();
    void TakeSelectedFile();

    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text) const;

    OPENFILENAME& ofn_;
    HWND dialog_;
    std::vector<FileFilter> filters_;
    std::size_t filter_ = 0;
    std::string pattern_ = "*.*";
    std::vector<std::string> directory_entries_;  // the directory each entry of 1121 opens
};

}  // namespace platform::commdlg
