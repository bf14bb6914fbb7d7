// Keeps the screen under a menu or a dialog, by handle: in memory, or in a swap file when memory
// is short. Hide the mouse cursor around these calls.
#pragma once

#include <cstdint>

namespace somniva {

inline constexpr int NoScreenArea = -1;

// The memory that saved areas may take, of which SaveUnderReserve always stays free.
extern std::int64_t SaveUnderMemory;
inline constexpr std::int64_t SaveUnderReserve = 65536;

void InitSaveUnder();

// The corners come in any order and are clamped to the screen. NoScreenArea on failure.
int SaveScreenArea(int x1, int y1, int x2, int y2);

// Both free the area. Drawing it brings back the viewport in which it was saved. False for a
// handle that is not in use, or when the area cannot be read back.
bool RestoreScreenArea(int handle);
bool RestoreOrDiscardScreenArea(int handle, bool draw);

} // namespace somniva
