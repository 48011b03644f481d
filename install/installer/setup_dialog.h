// TSetupDialog: the installer dialog "SETUP". It copies the script from the media into the
// Windows directory, shows the media directory and asks for the destination; Go copies every
// entry of the script with the gauge showing how far it has got, Stop pauses after the current
// entry, and Exit ends INSTALL.
#pragma once

#include <cstdint>
#include <string>

#include "platform/owl/dialog.h"
#include "platform/owl/gauge.h"

class TSetupDialog : public TDialog {
public:
    enum : std::int16_t { StateAskDir = 1, StateCopying = 2, StateStopped = 3, StateDone = 4 };

    TSetupDialog(TWindow* parent, TResId resource);
    // Deletes the script's copy, however the dialog ends.
    ~TSetupDialog() override;

    static const TResponseTable<TSetupDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    bool CanClose() override;
    // Esc closes the dialog, except while copying.
    void CmCancel() override;

    TGauge* Gauge;
    std::int16_t State = StateAskDir;
    std::int16_t FileCount = 0;
    std::int16_t FilesDone = 0;
    std::int16_t Disk = 1;
    std::string AppName;
    std::string DestDir;
    std::string IniPath;
    std::string SrcDir;

protected:
    void SetupWindow() override;

    LRESULT EvReadSetupIni(WPARAM, LPARAM);
    void CmGo();
    void CmStop();
    void CmExit();
    void CopyFiles();
    void Finish();

    bool DirectoryExists(const std::string& path) const;
    int PumpMessages();
    void SetItemText(int id, const std::string& text);
    void EnableItem(int id, bool enable);
    void SetGauge(int value);

private:
    // Copies one entry of the script; false when it was damaged or its file was not installed.
    bool CopyEntry(const std::string& entry);
    void ReportDamagedScript();
    void CloseInstaller();

    int failed_entries_ = 0;
    bool count_damaged_ = false;  // [Files] Count read below 0
};
