// What everything inside a dialog is derived from.
#pragma once

#include "platform/host/key_stroke.h"
#include "platform/textui/cells.h"

namespace textui {

class Dialog;

enum : int { cmQuit = 1, cmOK = 10, cmCancel = 11 };

class View {
public:
    explicit View(const Rect& bounds) : Bounds(bounds) {}
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    virtual void Draw(const Painter& painter) const = 0;

    virtual bool Selectable() const { return false; }
    virtual void OnFocus() {}
    // For the view with the focus. False leaves the key to the dialog.
    virtual bool HandleKey(const host::KeyStroke&) { return false; }
    // The release comes only when the pointer is still on the view.
    virtual void OnMouseDown(Point) {}
    virtual void OnMouseUp() {}

    // In upper case; 0 for none.
    virtual char HotKey() const { return '\0'; }
    // Enter activates the default view, a hot key its own.
    virtual bool IsDefault() const { return false; }
    virtual void Activate() {}

    bool HasFocus() const;

    const Rect Bounds; // in the dialog

protected:
    Dialog& Owner() const { return *owner; }
    // Shows a change at once, for work that goes on without waiting for the user.
    void DrawView() const;

private:
    friend class Dialog;
    Dialog* owner = nullptr;
};

// The character of a key without Ctrl or Alt, else 0.
char32_t TypedCharacter(const host::KeyStroke& key);

} // namespace textui
