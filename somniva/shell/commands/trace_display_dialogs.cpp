/*
 * Builds the dialogs in which the labels, calibration, marker and spectrum of a trace are edited.
 * The fields are filled from the present values, the dialog runs, and the settings are written
 * after it has been accepted, so Cancel leaves them as they were. Numbers are checked while the
 * dialog is still open and converted afterwards. The dialog owns its controls, so the references
 * and pointers to them hold until the function returns.
 */
#include "somniva/shell/commands/trace_display_dialogs.h"

#include "somniva/support/numbers.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// The column indents a box under the one it belongs to: the name label at 4 stands below the label
// at 2. This is layout alone, and the boxes do not switch one another.
struct TLabelCheckBox {
    TLabelOptions Option;
    int Column;
    const char* Text;
};

// The order here gives both the screen row and the index by which SignalLabelDialog reads the
// boxes back. Six entries fill rows 2 to 7; the text size stands on row 9, so an eighth entry
// would land on it.
constexpr TLabelCheckBox LabelCheckBoxes[] = {
    {loShowLabel, 2, "Show label"},
    {loShowName, 4, "Show name label"},
    {loUserLabel, 6, "Use user defined label"},
    {loCalibBar, 4, "Show calibration bar"},
    {loCalibValues, 4, "Show calibration values"},
    {loRefLines, 6, "With reference lines"},
};

void ShowNoCalibrationError()
{
    ShowMessage(" Error ", "The selected trace has NO/n/ccalibration information");
}

// Answering false after the message keeps the dialog open, so that the user can correct the text.
bool CheckNumbers(const TDlgInputLine& first, const TDlgInputLine& second)
{
    if (IsReal(first.Text) && IsReal(second.Text))
        return true;
    ShowMessage(" Format error ", "One of the values you entered is invalid./n/n"
                                  "e.g. 134 or 1.34e-3/n/n/cPlease check values and retype.");
    return false;
}

// The text must have passed IsReal before, because nothing is checked here.
float NumberIn(const TDlgInputLine& line)
{
    return static_cast<float>(StrToReal(line.Text));
}

} // namespace

bool SignalLabelDialog(TTrace& trace)
{
    const TCellGrid at{.Leading = 2};
    const auto dialog = NewCentredDialog(at(35, 14), " Set signal label ");
    std::vector<const TDlgCheckBox*> boxes;
    for (int row = 2; const auto& [option, column, text] : LabelCheckBoxes)
        boxes.push_back(
            &dialog->Add(NewCheckBox(at(column, row++), text, trace.HasOptions(option))));
    const auto& size = dialog->Add(NewLabeledLine(at(2, 9), 14 * CharCellWidth(),
                                                  IntToStr(trace.LabelTextSize), "TextSize : ", 3));
    dialog->Add(NewOkButton(at(7, 11)));
    dialog->Add(NewCancelButton(at(20, 11)));
    if (!dialog->RunUntilAccepted())
        return false;

    // Built up from zero, so that an unticked box clears its option. With the first and the fourth
    // box ticked the result is loShowLabel | loCalibBar.
    trace.LabelOptions = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->Checked)
            trace.LabelOptions |= LabelCheckBoxes[i].Option;
    }
    // A size that does not fit a byte, such as 300, is dropped without a message: the old size
    // stays, and the dialog still answers true for the boxes.
    if (IsByte(size.Text))
        trace.LabelTextSize = StrToInt(size.Text);
    return true;
}

bool CalibrationLabelDialog(TEdfTrace& trace)
{
    if (!trace.Calibrated) {
        ShowNoCalibrationError();
        return false;
    }
    const TCellGrid at{.Leading = 3};
    const auto dialog = NewCentredDialog(at(36, 11), " Type calibration label ");
    const auto addLine = [&](int row, std::string_view label, const std::string& value) {
        // A pointer is handed out, not a copy, because the text is read after the user has edited
        // it.
        return &dialog->Add(
            NewLabeledLine(at(2, row), 12 * CharCellWidth(), Trim(value), label, 8));
    };
    dialog->Add(NewStaticText(at(2, 2), "Type the min and max values for"));
    dialog->Add(NewStaticText(at(2, 3), "the calibration label:"));
    const auto* lower = addLine(5, "Min value :", trace.LowerText);
    const auto* upper = addLine(6, "Max value :", trace.UpperText);
    dialog->Add(NewOkButton(at(8, 8)));
    dialog->Add(NewCancelButton(at(22, 8)));
    // Cancel too wants two numbers.
    if (dialog->Run([&](std::uint16_t) { return CheckNumbers(*lower, *upper); }) != cmDlgOK)
        return false;

    // The upper value goes first, although the dialog asks for the lower one first. Both are
    // floats, so the compiler would not notice a swap.
    trace.SetCalibrationLabel(NumberIn(*upper), NumberIn(*lower));
    trace.Stats.Complete = false; // they were counted against the old values
    return true;
}

bool MarkerSizeDialog(TTrace& trace)
{
    if (!trace.Calibrated) {
        ShowNoCalibrationError();
        return false;
    }
    const TCellGrid at{.Leading = 4};
    const auto dialog = NewCentredDialog(at(36, 11), " Type marker size ");
    // The field covers the label's blanks, so that the unit stands behind it.
    const auto addLine = [&](int row, const std::string& name, float size,
                             const std::string& unit) {
        // The field starts 9 characters in and is 9 long, so it ends at 18, short of the 20 to
        // which the name is padded. The unit printed after the padding stays visible.
        return &dialog->Add(NewLabeledLine(at(2, row), 9 * CharCellWidth(),
                                           Trim(RealToStr(size, 9, 2)), PadRight(name, 20) + unit,
                                           9));
    };
    dialog->Add(NewStaticText(at(2, 2), "Type the x- and y-sizes of"));
    dialog->Add(NewStaticText(at(2, 3), "the signal marker:"));
    const auto* width = addLine(5, "X-size :", trace.CursorWidth, "sec");
    const auto* height = addLine(6, "Y-size :", trace.CursorHeight, trace.UnitText);
    dialog->Add(NewOkButton(at(8, 8)));
    dialog->Add(NewCancelButton(at(22, 8)));
    if (!dialog->RunUntilAccepted([&] { return CheckNumbers(*width, *height); }))
        return false;

    trace.CursorWidth = NumberIn(*width);
    trace.CursorHeight = NumberIn(*height);
    return true;
}

bool FftDrawParamsDialog(TSpectrumView& spectrum)
{
    const TCellGrid at{.Leading = 2};
    const auto dialog = NewCentredDialog(at(36, 11), " Set FFT draw parameters ");
    const auto addLine = [&](int row, std::string_view label, float value) {
        return &dialog->Add(NewLabeledLine(at(2, row), 24 * CharCellWidth(),
                                           Trim(SingleToShortStr(value, 8)), label, 8));
    };
    const auto* exponent =
        addLine(2, "Proportionality factor:", static_cast<float>(spectrum.WeightExponent));
    // The scale has another meaning for an uncalibrated trace, hence the two labels; GetScale and
    // SetScale serve both. The hex escape ends before the H, which is no hex digit.
    const auto* scale = addLine(
        4, spectrum.Owner().Calibrated ? "Calibration (unit/\xFBHz):" : "DrawTrace attenuator  :",
        spectrum.GetScale());
    dialog->Add(NewOkButton(at(8, 7)));
    dialog->Add(NewCancelButton(at(22, 7)));
    // The exponent is stored as a whole number, so 1.5 is not accepted there, while the scale may
    // have a fraction. A refused entry brings no message here.
    if (!dialog->RunUntilAccepted([&] { return IsInteger(exponent->Text) && IsReal(scale->Text); }))
        return false;

    spectrum.WeightExponent = StrToInt(exponent->Text);
    spectrum.SetScale(NumberIn(*scale));
    return true;
}

} // namespace somniva
