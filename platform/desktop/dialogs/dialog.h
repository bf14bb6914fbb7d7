// A modal dialog, built from a template and worked by the keyboard and the mouse.
#pragma once

#include "platform/desktop/dialogs/controls.h"
#include "platform/desktop/dialogs/edit.h"
#include "platform/desktop/window.h"

namespace desktop {

class Dialog : public Window {
public:
    Dialog(Desktop& desktop, const DialogTemplate& from);

    // Answers IdOk or IdCancel.
    int Execute();

    // The control with that id, which must be there and of that type.
    template <class Type = Control>
    Type& Item(int id) const
    {
        return dynamic_cast<Type&>(Find(id));
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls; }
    // Where the controls are, in the window's coordinates.
    Rect ClientArea() const;
    // Null when no control takes the focus.
    Control* Focused() const;
    // As the Tab key would.
    void SetFocus(Control& control);

protected:
    // A button or check box was clicked. Enter is the default button and Esc is IdCancel.
    virtual void Command(int id);
    // Asked in turn on OK; false keeps the dialog open. The first checks, the second stores.
    virtual bool CanClose() { return true; }
    virtual bool Commit() { return true; }
    // The close box was clicked, or the desktop asks for the same.
    virtual void Dismiss() { Command(IdCancel); }

    void Paint(const Painter& painter) const override;
    void Handle(const Message& message) override;
    Rect Grip() const override;

private:
    Control& Find(int id) const;
    Control* NextTabStop(const Control* from, int step) const;
    Control* EnterButton() const;
    Rect CaptionBar() const;
    Rect CloseBox() const;
    void HandleKey(const host::KeyStroke& key);
    void HandleCharacter(const host::KeyStroke& key);
    void MoveFocus(int step);
    void Press(Point at);
    void Drag(Point at);
    void Release(Point at);
    void Click(Control& control);
    // From the window's coordinates to a control's.
    Point Inside(const Control& control, Point at) const;

    std::vector<std::unique_ptr<Control>> controls;
    Rect client; // its size
    bool hasCloseBox;
    Control* focus = nullptr;
    Control* held = nullptr; // by the left button
    bool overHeld = false, closeBoxHeld = false;
    int result = IdCancel;
};

} // namespace desktop
