// The simple views of a dialog. In labels and captions "~" marks the hot key, as in "~S~ource".
#pragma once

#include "platform/textui/view.h"

#include <string>
#include <vector>

namespace textui {

// Wraps at blanks.
class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text);
    void Draw(const Painter& painter) const override;

private:
    std::string text;
};

// Its hot key and a click on it give the focus to the view that it names.
class Label : public View {
public:
    Label(const Rect& bounds, std::string text, View& link);
    void Draw(const Painter& painter) const override;
    void OnMouseDown(Point) override { Activate(); }
    char HotKey() const override { return HotKeyOf(text); }
    void Activate() override;

private:
    std::string text;
    View& link;
};

// One box to a row; the first is bit 0 of the value.
class CheckBoxes : public View {
public:
    CheckBoxes(const Rect& bounds, std::vector<std::string> items, unsigned value);
    unsigned Value() const { return value; }

    void Draw(const Painter& painter) const override;
    bool Selectable() const override { return true; }
    bool HandleKey(const host::KeyStroke& key) override;
    void OnMouseDown(Point at) override;

private:
    std::vector<std::string> items;
    unsigned value;
    int current = 0;
};

enum class ButtonKind { Normal, Default };

// Ends the dialog with its command. The last row and column of its bounds are its shadow.
class Button : public View {
public:
    Button(const Rect& bounds, std::string caption, int command,
           ButtonKind kind = ButtonKind::Normal);

    void Draw(const Painter& painter) const override;
    bool Selectable() const override { return true; }
    bool HandleKey(const host::KeyStroke& key) override;
    void OnMouseUp() override { Activate(); }
    char HotKey() const override { return HotKeyOf(caption); }
    bool IsDefault() const override { return kind == ButtonKind::Default; }
    void Activate() override;

private:
    std::string caption;
    int command;
    ButtonKind kind;
};

} // namespace textui
