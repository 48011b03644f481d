// Poppler's tools as peers for printed PDF files: the number of pages, and a page rendered at
// the 300 dots per inch the printer contexts draw in.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/netpbm_peer.h"

namespace tolvarin::test {

// The number of pages poppler finds in a PDF file; 0 when it finds no PDF.
inline int PdfPages(const std::filesystem::path& pdf)
{
    const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        std::istringstream words(line);
        std::string label;
        int pages = 0;
        if (words >> label >> pages && label == "Pages:")
            return pages;
    }
    return 0;
}

// The first page at 300 dots per inch, through a PPM file of that name.
inline RgbPicture RenderPdfPage(const std::filesystem::path& pdf, const std::filesystem::path& ppm)
{
    return RunPpmPeer("pdftoppm -r 300 -singlefile '" + pdf.string() + "'", ppm);
}

}  // namespace tolvarin::test
