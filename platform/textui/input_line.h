// A field for a path: UTF-8 of any length, of which the part around the cursor shows. The whole
// text is selected when the field gets the focus, so that typing replaces it.
#pragma once

#include "platform/textui/view.h"

#include <string>

namespace textui {

class InputLine : public View {
public:
    InputLine(const Rect& bounds, std::string text);
    const std::string& Text() const { return text; }

    void Draw(const Painter& painter) const override;
    bool Selectable() const override { return true; }
    void OnFocus() override;
    bool HandleKey(const host::KeyStroke& key) override;
    void OnMouseDown(Point at) override;

private:
    // The first and the last cell are for the arrows that say that there is more.
    int Room() const { return Bounds.Width() - 2; }
    int CursorCell() const;
    void MoveTo(std::size_t offset);
    // The selection when there is one, else the bytes between the offsets.
    void Erase(std::size_t from, std::size_t to);

    std::string text;
    std::size_t position = 0; // in bytes
    int scroll = 0;           // the characters left of the field
    bool selected = false;
};

} // namespace textui
