// One line of text that the user edits. It scrolls sideways, and a password shows as dots.
#pragma once

#include "platform/desktop/dialogs/control.h"

namespace desktop {

class Edit : public Control {
public:
    using Control::Control;

    // Leaves all of it selected.
    void SetText(std::string to) override;
    Rect TextArea() const override;
    void Paint(const Painter& painter, State state) const override;
    bool TakesFocus() const override { return true; }
    void Enter() override { Select(0, text.size()); }
    bool HandleKey(const host::KeyStroke& key) override;
    void Press(Point at) override { Select(IndexAt(at), IndexAt(at)); }
    void Drag(Point at) override { Select(anchor, IndexAt(at)); }

    // Further characters are not taken.
    std::size_t MaxLength = 255;

private:
    std::string Shown() const;
    // From the start of the text to the gap before a character, in pixels.
    int OffsetOf(std::size_t index) const { return font.Width(Shown().substr(0, index)); }
    std::size_t IndexAt(Point at) const;
    void Select(std::size_t from, std::size_t to);
    void ReplaceSelection(std::string_view with);
    bool Type(const host::KeyStroke& key);

    std::size_t anchor = 0, caret = 0; // the selection lies between them
    int scrolled = 0;                  // pixels
};

} // namespace desktop
