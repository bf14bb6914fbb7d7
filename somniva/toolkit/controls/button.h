// A push button: turns a click, Enter or its hot key into a command.
#pragma once

#include "somniva/toolkit/controls/static_text.h"

#include <cstdint>
#include <string>

namespace somniva {

class TDlgButton : public TDlgView {
public:
    // A hot key below 255 is a character, any other a whole key word; 0 is none.
    TDlgButton(TPoint origin, TPoint size, const std::string& caption, std::uint16_t command,
               std::uint16_t hotKey);

    void Draw() override;
    void HandleEvent(TInputEvent& event) override;
    void HotKey(TInputEvent& event) override;
    void SetState(unsigned bits, bool on) override;

private:
    std::uint16_t command;
    std::uint16_t hotKey;
    TDlgStaticText label;
};

} // namespace somniva
