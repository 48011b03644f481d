/*
 * Supplies the header's default constructor, whose values come from the member initialisers, and a
 * printed listing of the fields in which version and image type also get a descriptive name.
 */
#include "graphics/pcx/pcx_header.h"

#include <cstdio>

PCXHEADER::PCXHEADER() = default;

namespace {

const char* VersionName(int version)
{
    switch (version) {
    case 0:
        return "version 2.5";
    case 2:
        return "version 2.8 with palette";
    case 3:
        return "version 2.8 without palette";
    case 5:
        return "version 3.0 or later";
    // Also reached by version 4, which has no name here.
    default:
        return "unknown version";
    }
}

const char* ImageTypeName(int paltype)
{
    switch (paltype) {
    case 1:
        return "color image";
    case 2:
        return "grayscale image";
    default:
        return "unknown image type";
    }
}

}  // namespace

// The one-byte fields are signed, so a stored byte of 200 is printed as -56.
void PCXHEADER::list()
{
    std::printf("PCXHEADER::format  = %d\n", format);
    std::printf("PCXHEADER::version = %d, %s\n", version, VersionName(version));
    std::printf("PCXHEADER::rleflag = %d\n", rleflag);
    // The 16-bit fields have a type of their own, and printf's variable arguments would not
    // convert it to int, hence the explicit int().
    std::printf("PCXHEADER::paltype = %d, %s\n", int(paltype), ImageTypeName(paltype));
    std::printf("PCXHEADER::vmode   = %d\n", vmode);
    std::printf("PCXHEADER::bitpx   = %d\n", bitpx);
    std::printf("PCXHEADER::nplanes = %d\n", nplanes);
    std::printf("PCXHEADER::bplin   = %d\n", int(bplin));
    std::printf("PCXHEADER::x1      = %d\n", int(x1));
    std::printf("PCXHEADER::y1      = %d\n", int(y1));
    std::printf("PCXHEADER::x2      = %d\n", int(x2));
    std::printf("PCXHEADER::y2      = %d\n", int(y2));
    std::printf("PCXHEADER::hres    = %d\n", int(hres));
    std::printf("PCXHEADER::vres    = %d\n", int(vres));
    std::printf("PCXHEADER::scrnw   = %d\n", int(scrnw));
    std::printf("PCXHEADER::scrnh   = %d\n", int(scrnh));
}
