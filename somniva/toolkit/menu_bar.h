// The pull-down menu: a bar of titles along the top of the screen, there only while it is open,
// with nested drop-down lists. It turns choices and hot keys into command events.
#pragma once

#include "somniva/support/input/events.h"
#include "somniva/toolkit/layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace somniva {

struct TPullMenuItem {
    std::string Text;
    std::uint16_t HotKey = 0;  // a key word; 0 is none
    std::uint16_t Command = 0; // of a submenu: only its number for enabling
    std::vector<TPullMenuItem> Submenu = {};
    bool Enabled = true;
    TRect Bounds = {}; // where it was last drawn
};

TPullMenuItem NewPullItem(std::string text, std::uint16_t hotKey, std::uint16_t command);
TPullMenuItem NewPullSubMenu(std::string text, std::uint16_t hotKey, std::uint16_t command,
                             std::vector<TPullMenuItem> items);

class TPullMenuBar {
public:
    // There must be a title.
    explicit TPullMenuBar(std::vector<TPullMenuItem> titles);
    TPullMenuBar(const TPullMenuBar&) = delete;
    TPullMenuBar& operator=(const TPullMenuBar&) = delete;

    // Leaves the event as it is, consumes it or turns it into a command. Esc and the right mouse
    // button open the bar.
    void HandleEvent(TInputEvent& event);
    bool IsActive() const { return open; }

    // Null when there is no such item that is enabled and lies in enabled submenus.
    TPullMenuItem* FindCommand(std::uint16_t command);
    TPullMenuItem* FindHotKey(std::uint16_t key);

    void SetItemEnabled(TPullMenuItem& item, bool on);
    // Switches the item, those that follow it in its list, and everything in their submenus: from
    // FirstTitle the whole tree.
    void SetBranchEnabled(TPullMenuItem& item, bool on);
    TPullMenuItem& FirstTitle() { return titles.front(); }

    // Closes whatever is open below a disabled item.
    void RepairPath();
    // Opens the way down to the item, as far as that way is enabled.
    void SelectItem(const TPullMenuItem& item);

private:
    // Level 0 is the bar, level k the k-th drop-down.
    int DeepestLevel() const { return static_cast<int>(path.size()) - 1; }
    std::vector<TPullMenuItem>& LevelItems(int level);
    TPullMenuItem& ItemAt(int level, int index) { return LevelItems(level)[index]; }
    TPullMenuItem& SelectedAt(int level) { return ItemAt(level, path[level]); }

    void HandleClosed(TInputEvent& event);
    void HandleClick(TInputEvent& event);
    void HandleKey(TInputEvent& event);
    void Choose(TInputEvent& event);
    void MoveSelection(int step);
    void SelectTitle(int index);
    void OpenSubmenu();

    void RedrawPath();
    void CloseLevels();
    void DrawBar();
    // Places the items and answers their box.
    TRect LayOutDropDown(int level);
    void DrawDropDown(int level);

    std::vector<TPullMenuItem> titles;
    std::vector<int> path{0}; // the selected item of each open level; kept while the bar is closed
    std::vector<int> savedAreas; // the screen under each level that is drawn
    bool open = false;
};

// Null without titles.
std::unique_ptr<TPullMenuBar> NewPullMenuBar(std::vector<TPullMenuItem> titles);

} // namespace somniva
