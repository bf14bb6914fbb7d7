// The framed dialog box and the modal loop that runs it.
#pragma once

#include "somniva/toolkit/group.h"

#include <cstdint>
#include <functional>

namespace somniva {

inline constexpr std::uint16_t cmDlgNoSelectable = 1000;
inline constexpr std::uint16_t cmDlgOK = 1001;
inline constexpr std::uint16_t cmDlgCancel = 1002;
inline constexpr std::uint16_t cmDlgYes = 1003;
inline constexpr std::uint16_t cmDlgNo = 1004;

// The first subview is the title.
class TDlgWindow : public TDlgGroup {
public:
    TDlgWindow(TPoint origin, TPoint size);

    // Focuses the dialog, saves the screen under it and draws it. It stays until RestoreBackground
    // or its own end.
    void Show();

    // Shows the dialog, lets the user work it, takes it off the screen and answers the command that
    // ended it. The focus starts on the current subview, else on the first selectable one.
    //
    // Every command goes to `mayClose`, if given. When that answers false the dialog is shown anew
    // and goes on, so `mayClose` can change controls, move the focus or call RestoreBackground
    // without drawing anything.
    std::uint16_t Run(const std::function<bool(std::uint16_t command)>& mayClose = {});

    // Run for the usual dialog: true when it ended with OK, which is refused until `isValid`.
    bool RunUntilAccepted(const std::function<bool()>& isValid = {});

    void Draw() override;
    // The modal loop: returns with a command in `event`.
    void HandleEvent(TInputEvent& event) override;
    void SetState(unsigned bits, bool on) override;

protected:
    // Called on every pass of the modal loop.
    virtual void Idle() {}

private:
    enum class Direction { Forward, Backward };

    bool FocusSelectable();
    void MoveFocus(Direction direction);
    void OfferHotKey(TInputEvent& event);
    void FocusClickedView(TInputEvent& event);
};

} // namespace somniva
