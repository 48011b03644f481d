/*
 * Swaps the bytes of a header's eight words, for files written in the other byte order, and prints
 * the words for inspection.
 */
#include "graphics/img/img_header.h"

#include <cstdio>
#include <initializer_list>

// A second call restores the first state, so callers must decide beforehand whether a swap is
// needed.
void IMGHEADER::swap()
{
    for (BigEndianInt16* word : {&version, &hdrsize, &nplanes, &patbytes, &pxlwidth, &pxlheight, &scanwidth, &scancount})
        word->swapBytes();
}

void IMGHEADER::list()
{
    std::printf("IMGHEADER::version   = %d\n", int(version));
    std::printf("IMGHEADER::hdrsize   = %d words\n", int(hdrsize));
    std::printf("IMGHEADER::nplanes   = %d\n", int(nplanes));
    std::printf("IMGHEADER::patbytes  = %d\n", int(patbytes));
    std::printf("IMGHEADER::pxlwidth  = %d microns\n", int(pxlwidth));
    std::printf("IMGHEADER::pxlheight = %d microns\n", int(pxlheight));
    std::printf("IMGHEADER::scanwidth = %d\n", int(scanwidth));
    std::printf("IMGHEADER::scancount = %d\n", int(scancount));
}
