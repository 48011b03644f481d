// The library's exports around the title table: exit procedure, version, table life cycle and
// title look-ups. With no table, look-ups answer as for a figure that does not exist.
#include <cstring>
#include <new>

#include "figures/numbelor.h"
#include "figures/velks_math.h"

using numbelor::FigureTitles;
using numbelor::TVELKSMath;

namespace {

constexpr char kLibVersion[] = "3.30";
constexpr char kUndefinedTitle[] = "UNDEFINED";

// strncpy's rule: at most maxlen bytes, NUL-padded; a text of maxlen characters or more gets
// no NUL. A negative maxlen copies nothing.
char* CopyBounded(char* dest, const char* text, int16_t maxlen)
{
    if (dest != nullptr && maxlen > 0)
        std::strncpy(dest, text, static_cast<std::size_t>(maxlen));
    return dest;
}

}  // namespace

extern "C" {

int16_t WEP(int16_t /*exit_type*/)
{
    return 1;
}

char* _GetLibVersion(char* dest)
{
    if (dest != nullptr)
        std::memcpy(dest, kLibVersion, sizeof kLibVersion);
    return dest;
}

void _InitFigureTitles(void)
{
    // A table already current is replaced, so exactly one is current afterwards. When memory
    // cannot be had, nothing changes: no table, or the current one.
    TVELKSMath* fresh = new (std::nothrow) TVELKSMath;
    if (fresh == nullptr)
        return;
    delete FigureTitles;
    FigureTitles = fresh;
}

void _UnloadFigureTitles(void)
{
    delete FigureTitles;
    FigureTitles = nullptr;
}

int16_t _GetFigureCount(void)
{
    return numbelor::kFigureCount;
}

int16_t _GetFigureIndex(const char* title)
{
    if (FigureTitles == nullptr || title == nullptr)
        return -1;
    return FigureTitles->FindTitle(title);
}

char* _GetFigureTitle(int16_t index, char* dest, int16_t maxlen)
{
    const bool offered = FigureTitles != nullptr && index >= 0 && index < numbelor::kFigureCount;
    return CopyBounded(dest, offered ? FigureTitles->Titles[index] : kUndefinedTitle, maxlen);
}

}  // extern "C"
