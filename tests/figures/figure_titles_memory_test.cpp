// The title table when memory for it cannot be had: the library goes on answering, as with no
// table. This program replaces the allocation the library asks for, so it runs on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "figures/numbelor.h"

namespace {
bool refuseMemory = false;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (refuseMemory)
        return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

struct RefusedMemory {
    RefusedMemory() { refuseMemory = true; }
    ~RefusedMemory() { refuseMemory = false; }
};

TEST(FigureTitlesWithoutMemory, LeaveNoTableAndAnswerSafely)
{
    {
        RefusedMemory refused;
        _InitFigureTitles();
    }
    char title[40];
    EXPECT_STREQ(_GetFigureTitle(0, title, 40), "UNDEFINED");
    EXPECT_EQ(_GetFigureIndex("Round Crater"), -1);
    EXPECT_EQ(_GetFigureLevel(0, 0, 0, 0, 0, 16), 1);
}

TEST(FigureTitlesWithoutMemory, KeepTheCurrentTable)
{
    _InitFigureTitles();
    {
        RefusedMemory refused;
        _InitFigureTitles();
    }
    char title[40];
    EXPECT_STREQ(_GetFigureTitle(0, title, 40), "Round Crater");
    _UnloadFigureTitles();
}

}  // namespace
