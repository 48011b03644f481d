// A table of objects addressed by 16-bit handles. Values are handed out round-robin, so a
// handle that was just freed is not reused at once and a stale handle finds nothing.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/wintypes.h"

namespace platform::gdi {

template <typename Object>
class HandleTable {
public:
    HandleTable() : slots_(0x10000) {}

    // Stores the object and returns its handle value, or 0 when all 65,535 values are taken.
    WORD Add(std::unique_ptr<Object> object)
    {
        for (unsigned tried = 0; tried < 0xFFFF; ++tried) {
            next_ = WORD(next_ % 0xFFFF + 1);
            if (!slots_[next_]) {
                slots_[next_] = std::move(object);
                return next_;
            }
        }
        return 0;
    }

    Object* Find(WORD value) const { return slots_[value].get(); }

    void Remove(WORD value)
    {
        if (value != 0)
            slots_[value].reset();
    }

private:
    std::vector<std::unique_ptr<Object>> slots_;
    WORD next_ = 0;
};

}  // namespace platform::gdi
