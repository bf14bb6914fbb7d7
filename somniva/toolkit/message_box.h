// Boxes for errors, information and questions. In their texts "/n" ends a line and "/c" at the
// start of a line centres it. Lines too long for the screen are wrapped.
//
// Without a display a box writes its text to standard error and takes its default answer.
#pragma once

#include "somniva/toolkit/dialog.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace somniva {

enum TMsgButton : unsigned { mbOk = 1, mbCancel = 2, mbYes = 4, mbNo = 8 };

struct TMsgBoxOptions {
    unsigned Buttons = mbOk;
    int Default = 1;         // the focused one among the buttons shown, counted from 1
    int TimeoutMs = 0;       // 0 waits for a button
    TPoint At{0, 0};         // centred unless X is above 0
    bool Unattended = false; // behave as without a display
};

// The command of the chosen button, or cmDlgOK at the end of the time-out.
std::uint16_t MsgBox(std::string_view title, std::string_view text,
                     const TMsgBoxOptions& options = {});

void ShowMessage(std::string_view title, std::string_view text);
void ShowTimedMessage(std::string_view title, std::string_view text, int milliseconds);

enum class DefaultAnswer : bool { No, Yes };
bool ConfirmBox(std::string_view text, DefaultAnswer answer);

// Every box takes a text of any length.
inline constexpr auto& MsgBoxStr = MsgBox;
inline constexpr auto& ShowLongMessage = ShowMessage;

// For outside text within a message, so that the "/n" of "/data/night" is not taken for markup.
std::string Verbatim(std::string_view text);

} // namespace somniva
