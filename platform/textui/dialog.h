// A framed window that owns its views and hands keys and clicks to them.
#pragma once

#include "platform/textui/view.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace textui {

class Dialog {
public:
    Dialog(const Rect& bounds, std::string title);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Later views lie on top. The focus starts at the first view that takes it.
    template <class V, class... Arguments>
    V& Insert(const Rect& bounds, Arguments&&... arguments)
    {
        return static_cast<V&>(
            Adopt(std::make_unique<V>(bounds, std::forward<Arguments>(arguments)...)));
    }

    const View* Focused() const { return focused; }
    void Focus(View& view);

    void EndModal(int command) { result = command; }
    // The command that ended it, once.
    std::optional<int> TakeResult() { return std::exchange(result, std::nullopt); }

    // Only a dialog that is waiting for the user can be closed.
    void Draw(const Painter& painter, bool modal) const;
    void HandleKey(const host::KeyStroke& key);
    void HandleClick(Point at, bool down);

    const Rect Bounds; // on the desktop

private:
    View& Adopt(std::unique_ptr<View> view);
    void MoveFocus(int step);
    void HandleHotKey(const host::KeyStroke& key);

    std::string title;
    std::vector<std::unique_ptr<View>> views;
    View* focused = nullptr;
    View* pressed = nullptr;
    std::optional<int> result;
};

} // namespace textui
