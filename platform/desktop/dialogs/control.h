// The base of everything in a dialog.
#pragma once

#include "platform/desktop/dialogs/dialog_template.h"
#include "platform/host/key_stroke.h"

namespace desktop {

class Control {
public:
    Control(const ControlTemplate& from, const Font& font);
    virtual ~Control() = default;

    // As it is shown: without the mnemonic's mark.
    const std::string& Text() const { return text; }
    virtual void SetText(std::string to) { text = std::move(to); }
    bool HasMnemonic(char32_t character) const;
    // The part of the control in which its text stands.
    virtual Rect TextArea() const { return Extent(Bounds); }

    struct State {
        bool Focused, Pressed;
        bool Default; // Enter would press it
    };
    virtual void Paint(const Painter& painter, State state) const = 0;

    virtual bool TakesFocus() const { return false; }
    // The keyboard has brought the focus here.
    virtual void Enter() {}
    // False when the key is none of the control's business.
    virtual bool HandleKey(const host::KeyStroke&) { return false; }
    // The left button went down here, and moves on while it is held.
    virtual void Press(Point) {}
    virtual void Drag(Point) {}
    // By the mouse, the space bar or the mnemonic. True when the dialog is to get a command.
    virtual bool Click() { return false; }

    const ControlKind Kind;
    const int Id;
    const Rect Bounds; // in pixels, below the dialog's caption
    bool Enabled;

protected:
    Color TextColor() const { return Enabled ? colors::Text : colors::DisabledText; }
    // `line` is a part of the text. The mnemonic is underlined.
    void PaintLine(const Painter& painter, Point corner, std::string_view line) const;

    const Font& font;
    std::string text;

private:
    std::size_t mnemonic = std::string::npos;
};

} // namespace desktop
