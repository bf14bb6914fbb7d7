/*
 * Runs the menu as a state machine over `path`, the chosen index on each level, and `open`.
 * HandleEvent passes keys and clicks to the closed or the open handlers; while the bar is open
 * these change `path`, and RedrawPath then restores the screen and paints the levels from the bar
 * down. Painting also stores each item's Bounds, by which the next click is tested and the next
 * level is placed. `path` must never be empty, since LevelItems and SelectedAt index through it.
 */
#include "somniva/toolkit/menu_bar.h"

#include "somniva/toolkit/painter.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <utility>

namespace somniva {

namespace {

using TItems = std::vector<TPullMenuItem>;

struct TItemColors {
    int Background, Text, DisabledText;
};

constexpr TItemColors NormalColors{graphics::Black, graphics::White, graphics::DarkGray};
constexpr TItemColors ChosenColors{graphics::White, graphics::Black, graphics::LightGray};
constexpr int FrameColor = graphics::White;

// A list's own items go before its submenus, and later submenus before earlier ones.
TPullMenuItem* FindEnabled(TItems& items, std::uint16_t TPullMenuItem::*field, std::uint16_t value)
{
    for (TPullMenuItem& item : items) {
        if (item.Enabled && item.*field == value)
            return &item;
    }
    // A disabled submenu hides all that it holds. If an item under the first title and one under
    // the second share a value that no title has, the second title's item is found.
    for (TPullMenuItem& item : items | std::views::reverse) {
        if (!item.Enabled)
            continue;
        if (TPullMenuItem* const found = FindEnabled(item.Submenu, field, value))
            return found;
    }
    return nullptr;
}

// The index at each level down to the item; empty when it is not in the tree.
std::vector<int> PathTo(const TItems& items, const TPullMenuItem& wanted)
{
    for (int i = 0; i < std::ssize(items); ++i) {
        std::vector<int> path = PathTo(items[i].Submenu, wanted);
        // A child's path is empty unless the item lies below, so each level on the way back puts
        // its own index in front: item 2 under title 1 gives {1, 2}.
        if (&items[i] == &wanted || !path.empty()) {
            path.insert(path.begin(), i);
            return path;
        }
    }
    return {};
}

void SetTreeEnabled(std::span<TPullMenuItem> items, bool on)
{
    for (TPullMenuItem& item : items) {
        item.Enabled = on;
        SetTreeEnabled(item.Submenu, on);
    }
}

// -1 for none.
int IndexAt(const TItems& items, TPoint point)
{
    const auto hit = std::ranges::find_if(
        items, [&](const TPullMenuItem& item) { return item.Bounds.Contains(point); });
    return hit == items.end() ? -1 : static_cast<int>(hit - items.begin());
}

void DrawItems(const TPainter& painter, const TItems& items, int selected)
{
    for (const TPullMenuItem& item : items) {
        const TItemColors& colors = &item == &items[selected] ? ChosenColors : NormalColors;
        painter.Fill(item.Bounds, colors.Background);
        painter.Text({item.Bounds.X1, item.Bounds.Y1 + 1}, ' ' + item.Text,
                     item.Enabled ? colors.Text : colors.DisabledText);
    }
}

} // namespace

TPullMenuItem NewPullItem(std::string text, std::uint16_t hotKey, std::uint16_t command)
{
    return {std::move(text), hotKey, command};
}

TPullMenuItem NewPullSubMenu(std::string text, std::uint16_t hotKey, std::uint16_t command,
                             TItems items)
{
    return {std::move(text), hotKey, command, std::move(items)};
}

std::unique_ptr<TPullMenuBar> NewPullMenuBar(TItems titles)
{
    return titles.empty() ? nullptr : std::make_unique<TPullMenuBar>(std::move(titles));
}

TPullMenuBar::TPullMenuBar(TItems titles) : titles(std::move(titles)) {}

TPullMenuItem* TPullMenuBar::FindCommand(std::uint16_t command)
{
    return FindEnabled(titles, &TPullMenuItem::Command, command);
}

TPullMenuItem* TPullMenuBar::FindHotKey(std::uint16_t key)
{
    return key == 0 ? nullptr : FindEnabled(titles, &TPullMenuItem::HotKey, key);
}

void TPullMenuBar::SetItemEnabled(TPullMenuItem& item, bool on)
{
    item.Enabled = on;
    RepairPath();
}

void TPullMenuBar::SetBranchEnabled(TPullMenuItem& item, bool on)
{
    std::span<TPullMenuItem> branch;
    TItems* list = &titles;
    // Each pass goes one level deeper. For the path {1, 2} the branch is first the titles from 1
    // on, then that title's submenu from 2 on, and only this last branch is switched. An item
    // outside the tree leaves it empty, so nothing changes.
    for (const int index : PathTo(titles, item)) {
        branch = std::span(*list).subspan(index);
        list = &branch.front().Submenu;
    }
    SetTreeEnabled(branch, on);
    RepairPath();
}

void TPullMenuBar::RepairPath()
{
    // The deepest selection is not tested, as nothing is open below it. Cutting the path also ends
    // the loop, at the first disabled item. The path of a closed bar is cut too, so reopening
    // shows no submenu of a disabled item.
    for (int level = 0; level < DeepestLevel(); ++level) {
        if (!SelectedAt(level).Enabled)
            path.resize(level + 1);
    }
    RedrawPath();
}

void TPullMenuBar::SelectItem(const TPullMenuItem& item)
{
    path = PathTo(titles, item);
    if (path.empty())
        path = {0};
    RepairPath();
}

TItems& TPullMenuBar::LevelItems(int level)
{
    return level == 0 ? titles : SelectedAt(level - 1).Submenu;
}

void TPullMenuBar::HandleEvent(TInputEvent& event)
{
    // From here on the right button is Esc: it opens the bar, closes one level or leaves the bar.
    if (event.What == evMouseDown && event.Buttons == mbRightButton)
        event = {.What = evKeyDown, .KeyCode = kbEsc};

    if (!open) {
        HandleClosed(event);
        return;
    }
    if (event.What == evMouseDown && event.Buttons == mbLeftButton)
        HandleClick(event);
    else if (event.What == evKeyDown)
        HandleKey(event);
    else
        return;
    // While the bar is open, keys and left clicks that lead nowhere are swallowed too. Only a
    // command goes on to the caller; the bar is closed by then, so RedrawPath just restores the
    // screen.
    if (event.What != evCommand)
        event.What = evNothing;
    RedrawPath();
}

// Enter is not looked up as a hot key here, and a key that no enabled item has is left for the
// caller.
void TPullMenuBar::HandleClosed(TInputEvent& event)
{
    if (event.IsKey(kbEsc)) {
        open = true;
        RedrawPath();
        event.What = evNothing;
    } else if (event.What == evKeyDown && !event.IsKey(kbEnter)) {
        if (const TPullMenuItem* const item = FindHotKey(event.KeyCode))
            MakeCommandEvent(item->Command, event);
    }
}

void TPullMenuBar::HandleClick(TInputEvent& event)
{
    const TPoint point{event.X, event.Y};
    // The deepest list lies on top, so it is tested first. Lists between it and the bar take no
    // clicks.
    if (const int item = IndexAt(LevelItems(DeepestLevel()), point); item >= 0) {
        path.back() = item;
        Choose(event);
    } else if (const int title = IndexAt(titles, point); title >= 0) {
        SelectTitle(title);
    }
}

void TPullMenuBar::HandleKey(TInputEvent& event)
{
    const bool onBar = DeepestLevel() == 0;
    switch (event.KeyCode) {
    case kbEsc:
        if (onBar)
            open = false;
        else
            path.pop_back();
        break;
    case kbEnter: Choose(event); break;
    case kbUp: MoveSelection(-1); break;
    case kbDown: onBar ? OpenSubmenu() : MoveSelection(1); break;
    case kbLeft: SelectTitle(path.front() - 1); break;
    case kbRight: SelectTitle(path.front() + 1); break;
    default:
        if (const TPullMenuItem* const item = FindHotKey(event.KeyCode)) {
            // Closed first, so that SelectItem records the path for the next opening without
            // drawing the levels.
            open = false;
            SelectItem(*item);
            MakeCommandEvent(item->Command, event);
        }
    }
}

void TPullMenuBar::Choose(TInputEvent& event)
{
    const TPullMenuItem& item = SelectedAt(DeepestLevel());
    if (item.Enabled && item.Submenu.empty()) {
        open = false;
        MakeCommandEvent(item.Command, event);
    } else {
        // Ignores a disabled item, which leaves the bar open.
        OpenSubmenu();
    }
}

void TPullMenuBar::MoveSelection(int step)
{
    const int last = static_cast<int>(LevelItems(DeepestLevel()).size()) - 1;
    // Stops at both ends, and does not skip disabled items.
    path.back() = std::clamp(path.back() + step, 0, last);
}

// An open drop-down follows to the new title.
void TPullMenuBar::SelectTitle(int index)
{
    if (index < 0 || index >= std::ssize(titles) || index == path.front())
        return;
    const bool droppedDown = DeepestLevel() > 0;
    path = {index};
    if (droppedDown)
        OpenSubmenu();
}

void TPullMenuBar::OpenSubmenu()
{
    const TPullMenuItem& item = SelectedAt(DeepestLevel());
    if (item.Enabled && !item.Submenu.empty())
        path.push_back(0);
}

// The user sees the screen only between events, so drawing all levels anew does not flicker.
void TPullMenuBar::RedrawPath()
{
    CloseLevels();
    if (!open)
        return;
    DrawBar();
    for (int level = 1; level <= DeepestLevel(); ++level)
        DrawDropDown(level);
}

void TPullMenuBar::CloseLevels()
{
    // The last saved area goes back first: it can hold pixels of the level beneath, which would
    // reappear if restored after that level's own area.
    for (; !savedAreas.empty(); savedAreas.pop_back())
        RestoreUnder(savedAreas.back());
}

void TPullMenuBar::DrawBar()
{
    int x = 0;
    for (TPullMenuItem& title : titles) {
        title.Bounds = {x, 0, x + Screen().TextWidth(' ' + title.Text + ' '), CharCellHeight() + 1};
        x = title.Bounds.X2 + 1;
    }

    const TRect strip{0, 0, GetMaxX(), CharCellHeight() + 3};
    savedAreas.push_back(SaveUnder(strip));
    const TPainter painter;
    painter.Fill(strip, NormalColors.Background);
    DrawItems(painter, titles, path.front());
}

TRect TPullMenuBar::LayOutDropDown(int level)
{
    TItems& items = LevelItems(level);
    std::size_t longest = 0;
    for (const TPullMenuItem& item : items)
        longest = std::max(longest, item.Text.size());
    // Leaves a blank column on each side of the longest text. With cells of 8 by 16 pixels, four
    // items and a longest text of 10, an item is 96 wide, the pitch is 18 and the size is 102 by
    // 89.
    const int itemWidth = (static_cast<int>(longest) + 2) * CharCellWidth();
    const int pitch = CharCellHeight() + 2;
    const TPoint size{itemWidth + 6, (static_cast<int>(items.size()) + 1) * pitch - 1};

    // These Bounds are current only because the level above is laid out first. A first drop-down
    // hangs below its title; a deeper one starts a fifth of the parent item's width in and one row
    // down, unless the screen edge pushes it back.
    const TRect parent = SelectedAt(level - 1).Bounds;
    const TPoint wanted = level == 1
                              ? TPoint{parent.X1, parent.Y2 + 1}
                              : TPoint{parent.X1 + (parent.X2 - parent.X1) / 5, parent.Y1 + pitch};
    const int left = std::min(wanted.X, GetMaxX() - 1 - size.X);
    const int top = std::min(wanted.Y, GetMaxY() - 1 - size.Y);

    int y = top + CharCellHeight() / 2 + 1;
    for (TPullMenuItem& item : items) {
        item.Bounds = {left + 3, y, left + 3 + itemWidth, y + pitch - 1};
        y += pitch;
    }
    return {left, top, left + size.X, top + size.Y};
}

void TPullMenuBar::DrawDropDown(int level)
{
    const TRect box = LayOutDropDown(level);
    savedAreas.push_back(SaveUnder(box));
    const TPainter painter;
    painter.Fill(box, NormalColors.Background);
    painter.Frame({box.X1 + 1, box.Y1 + 1, box.X2 - 1, box.Y2 - 1}, FrameColor);
    DrawItems(painter, LevelItems(level), path[level]);
}

} // namespace somniva
