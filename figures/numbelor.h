// NUMBELOR, the depth-figure library: the titles of the 23 mathematical depth figures and the
// depth level of any pixel of them. It opens no files, shows nothing and keeps no state but its
// one title table; it writes only into buffers the caller hands over.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The library's exit procedure; returns 1.
int16_t WEP(int16_t exit_type);

// Copies the version text "3.30" with its NUL (5 bytes) into dest; returns dest.
char* _GetLibVersion(char* dest);

// Creates the title table and makes it current (a table already current is replaced). When
// memory cannot be had, nothing changes.
void _InitFigureTitles(void);
// Deletes the current table, if any.
void _UnloadFigureTitles(void);

// The number of figures offered: 23.
int16_t _GetFigureCount(void);
// The index 0..22 of the figure with exactly this title, or -1 (also with no table).
int16_t _GetFigureIndex(const char* title);
// Copies the title of figure index into dest like strncpy: at most maxlen bytes, NUL-padded,
// and no NUL when the title has maxlen characters or more. An index outside 0..22, or no table,
// gives "UNDEFINED" under the same rule. Returns dest.
char* _GetFigureTitle(int16_t index, char* dest, int16_t maxlen);

// The depth level of pixel (x, y) of the figure whose code's absolute value is its index + 1,
// centred on (cx, cy) and turned by phase degrees; 0 for a code outside 1..23.
int16_t _GetFigureLevel(int16_t x, int16_t y, int16_t cx, int16_t cy, int16_t phase, int16_t figure);

#ifdef __cplusplus
}
#endif
