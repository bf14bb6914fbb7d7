// Makes dialogs and their controls in the sizes that suit the current font. This is the one header
// that a dialog needs:
//
//     const auto dialog = NewCentredDialog(Cells(27, 10), " Save screen layout ");
//     dialog->Add(NewStaticText(Cells(2, 3), "Filename : "));
//     const auto& name = dialog->Add(NewInputLine(Cells(13, 3), offered, 8));
//     dialog->Add(NewOkButton(Cells(2, 6)));
//     dialog->Add(NewCancelButton(Cells(17, 6)));
//     if (dialog->RunUntilAccepted([&] { return CheckName(name.Text); }))
//         Save(name.Text);
//
// Positions are relative to the owner. No creator answers null: a view that cannot be made ends the
// program.
#pragma once

#include "somniva/toolkit/controls/button.h"
#include "somniva/toolkit/controls/check_box.h"
#include "somniva/toolkit/controls/input_line.h"
#include "somniva/toolkit/controls/list_box.h"
#include "somniva/toolkit/controls/memo.h"
#include "somniva/toolkit/dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace somniva {

std::unique_ptr<TDlgStaticText> NewStaticText(TPoint at, std::string_view text);

std::unique_ptr<TDlgInputLine> NewInputLine(TPoint at, std::string_view text, int maxLength);
std::unique_ptr<TDlgScrollLine> NewScrollLine(TPoint at, std::string_view text, int maxLength,
                                              int visible);
std::unique_ptr<TDlgMaskedLine> NewMaskedLine(TPoint at, std::string_view text, int maxLength);
std::unique_ptr<TDlgDateTimeLine> NewDateTimeLine(TPoint at, std::string_view text);
// The line stands `labelWidth` pixels right of `at`.
std::unique_ptr<TDlgLabeledLine> NewLabeledLine(TPoint at, int labelWidth, std::string_view text,
                                                std::string_view label, int maxLength);

std::unique_ptr<TDlgButton> NewButton(TPoint at, const std::string& caption, std::uint16_t command,
                                      std::uint16_t hotKey = 0);
// cmDlgOK on Alt-O, and cmDlgCancel on Esc.
std::unique_ptr<TDlgButton> NewOkButton(TPoint at);
std::unique_ptr<TDlgButton> NewCancelButton(TPoint at);

std::unique_ptr<TDlgCheckBox> NewCheckBox(TPoint at, const std::string& label,
                                          bool checked = false);
// `choice` counts from 1.
std::unique_ptr<TDlgListBox> NewListBox(TPoint at, int widthChars, int rows,
                                        const std::vector<std::string>& items, int choice = 1);
// Holds 255 characters.
std::unique_ptr<TDlgMemo> NewMemo(TPoint at, TPoint size, std::string_view text, WordWrap wordWrap);

std::unique_ptr<TDlgGroup> NewGroup(TPoint at, TPoint size);
std::unique_ptr<TDlgWindow> NewDialog(TPoint at, TPoint size, std::string_view title);
std::unique_ptr<TDlgWindow> NewCentredDialog(TPoint size, std::string_view title);

} // namespace somniva
