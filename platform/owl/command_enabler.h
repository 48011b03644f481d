// TCommandEnabler: asks the command route whether a command is available, for a menu item when
// its menu opens and for a tool-bar button at idle time. Whoever handles the command (or has an
// enabler entry for it) enables it; a command nobody on the route handles is grayed.
#pragma once

#include "platform/base/wintypes.h"

class TCommandEnabler {
public:
    explicit TCommandEnabler(UINT id) : id_(id) {}
    virtual ~TCommandEnabler() = default;

    UINT GetId() const { return id_; }
    // Enables or grays the item; marks the request as answered.
    virtual void Enable(bool enable = true);
    bool IsEnabled() const { return enabled_; }
    bool WasHandled() const { return handled_; }

private:
    UINT id_;
    bool enabled_ = false;
    bool handled_ = false;
};
