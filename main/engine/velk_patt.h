// TVelkPatt, the main frame's collection of at most twenty dot patterns: a bitmap and its
// palette per slot, one of them current. The generator tiles the current pattern's bitmap and
// takes its palette for the stereogram. The collection owns every bitmap and palette it holds;
// handles taken from it stay valid as long as it lives, for nothing in the program calls Remove.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/wintypes.h"

class TWindow;

class TVelkPatt {
public:
    static constexpr int kMaxPatterns = 20;

    // owner: the window that owns the GIF reader's boxes and whose module holds bitmap
    // resources. The initial index is kept as given (see KeepCurrentInRange).
    TVelkPatt(TWindow* owner, const char* folder, std::int16_t initial_index);
    virtual ~TVelkPatt();
    TVelkPatt(const TVelkPatt&) = delete;
    TVelkPatt& operator=(const TVelkPatt&) = delete;

    // Sets the current index when it names a held pattern; otherwise nothing changes.
    void SetCurrent(std::int16_t index);
    std::int16_t GetCurrent() const { return CurIndex; }
    std::int16_t GetCount() const { return NumPatt; }
    // The current pattern's bitmap and palette; null when the current index holds no pattern.
    HBITMAP GetBitmap() const;
    HPALETTE GetPalette() const;
    // Makes an index that names no pattern 0, so a stored choice that no longer fits picks the
    // first pattern.
    void KeepCurrentInRange();
    // Takes over a bitmap and its palette (which may be null) into the next slot: 1, or 0 when
    // twenty patterns are held (nothing is taken over then).
    std::int16_t Add(HBITMAP bitmap, HPALETTE palette);
    // Reads a GIF file (the reader shows its own box on failure) and adds its picture and
    // palette: 1, or 0 when twenty patterns are held (nothing is read then) or the file cannot
    // be read.
    std::int16_t AddGifFile(const char* file_name);
    // Loads a bitmap resource of the owner's module and adds it without palette: 1, or 0 when
    // the resource is missing or twenty patterns are held.
    std::int16_t AddResource(const char* resource_name);
    // Removes and deletes the pattern at index, moving the later ones down; always 1.
    std::int16_t Remove(std::int16_t index);

    HBITMAP Bitmaps[kMaxPatterns] = {};
    HPALETTE Palettes[kMaxPatterns] = {};
    TWindow* Owner;
    std::string Folder;
    std::int16_t CurIndex;
    std::int16_t NumPatt = 0;

private:
    bool Holds(std::int16_t index) const { return index >= 0 && index < NumPatt; }
};
