// The file dialogs of the framework: TFileOpenDialog and TFileSaveDialog run the platform's
// common file dialog on a template of the program (or the standard one), with the data record
// TOpenSaveDialog::TData. The object's response table sees the dialog's messages first; what
// it does not handle (OK and Cancel included, unless a derived class takes them) the common
// dialog does, so a derived dialog's CmOk does its own work and then calls the base's CmOk.
#pragma once

#include <string>
#include <vector>

#include "platform/owl/dialog.h"

class TOpenSaveDialog : public TDialog {
public:
    // The dialog's data: in, the flags (OFN_...), the filter ("description|pattern|" pairs),
    // the filter's index (from 1), the name to start with, the initial directory and the
    // default extension; out, the chosen full path in FileName, the filter index used, and
    // Error, the common dialog's error code (0 when the user cancelled).
    struct TData {
        TData(DWORD flags = 0, const char* filter = nullptr, const char* initial_dir = nullptr,
              const char* default_extension = nullptr, int max_path = 80);
        TData(const TData&) = delete;
        TData& operator=(const TData&) = delete;

        DWORD Flags;
        DWORD Error = 0;
        std::vector<char> FileBuffer;  // MaxPath characters with the NUL
        char* FileName;                // the buffer's start
        std::string Filter;
        int FilterIndex = 1;
        std::string InitialDir;
        std::string DefExt;
        int MaxPath;
    };

    // A template id of 0 takes the common dialog's standard template.
    TOpenSaveDialog(TWindow* parent, TData& data, TResId template_id, bool save,
                    TModule* module = nullptr);

    static const TResponseTable<TOpenSaveDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    int Execute() override;
    void CmOk() override;
    void CmCancel() override;

    TData& Data;

private:
    bool save_;
};

class TFileOpenDialog : public TOpenSaveDialog {
public:
    TFileOpenDialog(TWindow* parent, TData& data, TResId template_id = 0,
                    const char* title = nullptr, TModule* module = nullptr);
};

class TFileSaveDialog : public TOpenSaveDialog {
public:
    TFileSaveDialog(TWindow* parent, TData& data, TResId template_id = 0,
                    const char* title = nullptr, TModule* module = nullptr);
};

BOOL FileDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
