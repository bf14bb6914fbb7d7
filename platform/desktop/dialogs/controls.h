// The simple controls: those that only show something, and those that are clicked.
#pragma once

#include "platform/desktop/dialogs/control.h"

namespace desktop {

// Wraps at blanks. Its mnemonic leads to the control behind it.
class StaticText : public Control {
public:
    using Control::Control;
    void Paint(const Painter& painter, State state) const override;
};

class GroupBox : public Control {
public:
    using Control::Control;
    Rect TextArea() const override;
    void Paint(const Painter& painter, State state) const override;
};

class IconView : public Control {
public:
    IconView(const ControlTemplate& from, const Font& font, Icon icon)
        : Control(from, font), icon(icon)
    {
    }
    void Paint(const Painter& painter, State) const override { painter.Draw(icon, Extent(Bounds)); }

private:
    Icon icon;
};

class Button : public Control {
public:
    using Control::Control;
    Rect TextArea() const override { return Inset(Extent(Bounds), font.Pixels(2)); }
    void Paint(const Painter& painter, State state) const override;
    bool TakesFocus() const override { return true; }
    bool Click() override { return true; }
};

class CheckBox : public Control {
public:
    using Control::Control;
    Rect TextArea() const override;
    void Paint(const Painter& painter, State state) const override;
    bool TakesFocus() const override { return true; }
    bool Click() override;

    bool Checked = false;
};

} // namespace desktop
