// What one read or write of a front end holds, released on every way out: blocks of the far
// heap, the owner window's device context with the palette selected into it, and the chunk
// memory of TGIntf.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "graphics/gintf.h"
#include "platform/base/wintypes.h"

struct FreeDeleter {
    void operator()(void* block) const { std::free(block); }
};
template <typename T>
using HeapBlock = std::unique_ptr<T, FreeDeleter>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// A file a reader opened, closed at the end of the scope.
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// A zero-filled block of bytes for a T (records followed by a table get the room they need).
template <typename T>
HeapBlock<T> NewHeapBlock(std::size_t bytes)
{
    return HeapBlock<T>(static_cast<T*>(std::calloc(1, bytes)));
}

// A version 0x300 logical palette with room for `entries` entries, all black.
HeapBlock<LOGPALETTE> NewLogPalette(int entries);
// A BITMAPINFO of width x height at bits per pixel, uncompressed, with room for `entries`
// colour entries (all black) and one more.
HeapBlock<BITMAPINFO> NewBitmapInfo(int width, int height, int bits, int entries);

// The device context of a window (the screen's for no window), released at the end of the scope.
class WindowDC {
public:
    explicit WindowDC(HWND window);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return static_cast<bool>(dc_); }

private:
    HWND window_;
    HDC dc_;
};

// A palette selected into a context in the foreground and realised; the palette it replaced
// goes back at Restore or at the end of the scope.
class PaletteSelection {
public:
    PaletteSelection(HDC dc, HPALETTE palette);
    ~PaletteSelection() { Restore(); }
    PaletteSelection(const PaletteSelection&) = delete;
    PaletteSelection& operator=(const PaletteSelection&) = delete;

    void Restore();

    const HPALETTE previous;

private:
    HDC dc_;
    bool selected_ = true;
};

// The palette a writer selects: the caller's, or one it made from the device's colours (made),
// which is deleted once the palette selected before is back, at Release or at the end of the
// scope.
class WriterPaletteSelection {
public:
    WriterPaletteSelection(HDC dc, HPALETTE selected, HPALETTE made) : selection_(dc, selected), made_(made) {}
    ~WriterPaletteSelection() { Release(); }
    WriterPaletteSelection(const WriterPaletteSelection&) = delete;
    WriterPaletteSelection& operator=(const WriterPaletteSelection&) = delete;

    HPALETTE previous() const { return selection_.previous; }
    void Release();

private:
    PaletteSelection selection_;
    HPALETTE made_;
};

// Clears a field at the end of the scope: a front end's fields point at its blocks only while
// the call that made them runs.
template <typename T>
class ClearedAtEnd {
public:
    explicit ClearedAtEnd(T& field) : field_(field) {}
    ~ClearedAtEnd() { field_ = T(); }
    ClearedAtEnd(const ClearedAtEnd&) = delete;
    ClearedAtEnd& operator=(const ClearedAtEnd&) = delete;

private:
    T& field_;
};

// Frees the chunk memory of a front end that still holds it at the end of the scope (a failed
// read or write); the way that succeeds frees it itself and reports a failed release.
class ImgMemRelease {
public:
    explicit ImgMemRelease(TGIntf& front) : front_(front) {}
    ~ImgMemRelease()
    {
        if (front_.ImgMemHandle)
            front_.FreeImgMem();
    }
    ImgMemRelease(const ImgMemRelease&) = delete;
    ImgMemRelease& operator=(const ImgMemRelease&) = delete;

private:
    TGIntf& front_;
};
