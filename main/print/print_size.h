// The size a picture is printed at: scaled, keeping its proportions, until one side reaches the
// page less a 20-pixel margin on each side, so that the whole picture is on the page. A picture
// smaller than the page is enlarged, one as large as the page or larger is reduced.
#pragma once

struct TPrintSize {
    int width;
    int height;
    bool reduced;  // the picture was not smaller than the page in both directions
};

// For a picture of w x h pixels (at least 1 x 1) on a page of page_width x page_height pixels.
TPrintSize PrintSize(int w, int h, int page_width, int page_height);
