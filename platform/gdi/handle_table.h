// A table of objects addressed by 16-bit handles. Values are handed out round-robin, so a
// handle that was just freed is not reused at once and a stale handle finds nothing.
// The slots come from fresh zeroed memory, so a program touches only the part it uses.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "platform/base/wintypes.h"

namespace platform::gdi {

template <typename Object>
class HandleTable {
public:
    HandleTable() : slots_(static_cast<Object**>(std::calloc(kSlots, sizeof(Object*))))
    {
        if (slots_ == nullptr)
            throw std::bad_alloc();
    }
    ~HandleTable()
    {
        for (unsigned value = 1; value <= highest_; ++value)
            delete slots_[value];
    }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Stores the object and returns its handle value, or 0 when all 65,535 values are taken.
    WORD Add(std::unique_ptr<Object> object)
    {
        for (unsigned tried = 0; tried < 0xFFFF; ++tried) {
            next_ = WORD(next_ % 0xFFFF + 1);
            if (slots_[next_] == nullptr) {
                slots_[next_] = object.release();
                highest_ = std::max<unsigned>(highest_, next_);
                return next_;
            }
        }
        return 0;
    }

    Object* Find(WORD value) const { return slots_[value]; }

    void Remove(WORD value)
    {
        if (value != 0)
            delete std::exchange(slots_[value], nullptr);
    }

private:
    static constexpr std::size_t kSlots = 0x10000;

    struct FreeSlots {
        void operator()(Object** table) const { std::free(table); }
    };
    std::unique_ptr<Object*[], FreeSlots> slots_;
    WORD next_ = 0;
    unsigned highest_ = 0;  // no slot above it was ever used
};

}  // namespace platform::gdi
