/*
 * Saves screen rectangles as chains of strips and draws them back later. SaveScreenArea clamps the
 * area, picks one store for all of it and links the strips; the handle of the first stands for the
 * whole. Restoring or discarding walks the chain and frees each strip and its block. The strips
 * hold plain pointers to their stores, so the stores must outlive them.
 */
#include "somniva/support/screen/save_under.h"

#include "platform/dos/program.h"
#include "platform/graphics/screen.h"
#include "somniva/support/screen/block_store.h"

namespace somniva {

std::int64_t SaveUnderMemory = 64 << 20;

namespace {

using graphics::Screen;

constexpr int MaxStripBytes = 65528;

// A saved area is a chain of strips and goes by the handle of the first.
struct TScreenStrip {
    graphics::Rect Area;
    graphics::Viewport Viewport;
    TBlockStore* Store;
    TBlockStore::TKey Key;
    int Next = NoScreenArea;
};

std::map<int, TScreenStrip> ScreenStrips;
TMemBlockStore MemSaveStore;
std::unique_ptr<TFileBlockStore> FileSaveStore;

TBlockStore& StoreFor(const graphics::Rect& area)
{
    // What is already saved and the reserve both count against the limit. An area that does not
    // fit goes to the swap file, which is created on first need and then kept for later areas.
    const std::int64_t room = SaveUnderMemory - MemSaveStore.TotalSize() - SaveUnderReserve;
    if (area.Width() * area.Height() < room)
        return MemSaveStore;
    if (!FileSaveStore)
        FileSaveStore = std::make_unique<TFileBlockStore>();
    return *FileSaveStore;
}

int SaveStrip(const graphics::Rect& area, TBlockStore& store)
{
    const auto key = store.Put(Screen().GetImage(area.X1, area.Y1, area.X2, area.Y2).Pixels);
    if (!key)
        return NoScreenArea;
    // Handles count up from 0, so NoScreenArea can never be one.
    const int handle = FirstFreeKey(ScreenStrips);
    ScreenStrips[handle] = {area, Screen().GetViewport(), &store, *key};
    return handle;
}

bool DrawStrip(const TScreenStrip& strip)
{
    auto pixels = strip.Store->Get(strip.Key);
    if (!pixels)
        return false;
    Screen().SetViewport(strip.Viewport);
    Screen().PutImage(strip.Area.X1, strip.Area.Y1,
                      {strip.Area.Width(), strip.Area.Height(), std::move(*pixels)});
    return true;
}

} // namespace

void InitSaveUnder()
{
    dos::AddExitProc([] {
        // The strips go first because they point into the stores. Resetting the file store also
        // erases the swap file.
        ScreenStrips.clear();
        MemSaveStore = {};
        FileSaveStore.reset();
    });
}

int SaveScreenArea(int x1, int y1, int x2, int y2)
{
    const graphics::Rect screen = Screen().Bounds();
    if (screen.Empty())
        return NoScreenArea;
    const graphics::Rect area =
        graphics::Spanned(std::clamp(x1, 0, screen.X2), std::clamp(y1, 0, screen.Y2),
                          std::clamp(x2, 0, screen.X2), std::clamp(y2, 0, screen.Y2));
    TBlockStore& store = StoreFor(area);
    // Whole rows per strip: an area 800 wide gets 81 rows, so 600 rows make seven full strips and
    // one of 33.
    const int stripHeight = MaxStripBytes / area.Width();
    if (stripHeight == 0)
        return NoScreenArea; // not even one row fits into a strip

    int first = NoScreenArea;
    // Points at the place where the next handle belongs: first the result, then the `Next` of the
    // strip just saved. Entries of a std::map do not move when others are added, so the pointer
    // stays valid.
    int* link = &first;
    for (int y = area.Y1; y <= area.Y2; y += stripHeight) {
        *link = SaveStrip({area.X1, y, area.X2, std::min(y + stripHeight - 1, area.Y2)}, store);
        if (*link == NoScreenArea)
            break;
        link = &ScreenStrips.at(*link).Next;
    }
    return first;
}

bool RestoreScreenArea(int handle)
{
    return RestoreOrDiscardScreenArea(handle, true);
}

bool RestoreOrDiscardScreenArea(int handle, bool draw)
{
    bool whole = ScreenStrips.contains(handle);
    // Extracting removes the strip from the map but keeps it alive for this round. NoScreenArea at
    // the end of the chain finds nothing and ends the loop.
    while (const auto entry = ScreenStrips.extract(handle)) {
        const TScreenStrip& strip = entry.mapped();
        // A strip that cannot be read makes the result false, but the loop goes on so that the
        // remaining strips are still freed.
        if (draw && !DrawStrip(strip))
            whole = false;
        strip.Store->Delete(strip.Key);
        handle = strip.Next;
    }
    return whole;
}

} // namespace somniva
