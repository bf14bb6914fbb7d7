/*
 * Lets the user edit the printer settings in a dialog, which has a wide form with the orientation
 * and a narrow one without. The two entry points only supply a layout; RunSetupDialog builds the
 * controls, runs the dialog and copies the choices back once it has been accepted. Otherwise the
 * settings stay untouched. The controls belong to the dialog and are read through pointers and a
 * reference, so it has to outlive the copying.
 */
#include "somniva/report/printing/printer_dialogs.h"

#include "somniva/support/numbers.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/toolkit/creators.h"

namespace somniva {
namespace {

// In character cells. A dialog without the orientation has no check box either.
struct TSetupLayout {
    int Width, Height;
    int TypeColumn, PortColumn;
    std::optional<int> OrientationColumn;
    int StartColumn, CancelColumn, ButtonRow;
};

bool RunSetupDialog(TPrinterSettings& printer, const TSetupLayout& layout)
{
    const TCellGrid at{.Leading = 2};
    const auto dialog = NewCentredDialog(at(layout.Width, layout.Height), " Printer setup ");
    // Puts a heading in row 2 and its list in row 3. The order of the items is binding, because a
    // choice is stored as the number of the setting: "HP Laserjet" must stay first to match ptPcl
    // (1), and "file" fifth to match FilePort (5).
    const auto addList = [&](int column, std::string_view heading, int width, int rows,
                             const std::vector<std::string>& items, int choice) {
        dialog->Add(NewStaticText(at(column, 2), heading));
        return &dialog->Add(NewListBox(at(column, 3), width, rows, items, choice));
    };

    // PRESCRIBE has no entry. It shows as the PCL that it prints, and stays unless that is left.
    const int shownType = printer.PrnType == ptPrescribe ? ptPcl : printer.PrnType;
    const auto* type =
        addList(layout.TypeColumn, "type", 11, 3, {"HP Laserjet", "Epson"}, shownType);
    const auto* port = addList(layout.PortColumn, "port", 5, 5,
                               {"LPT1:", "LPT2:", "LPT3:", "LPT4:", "file"}, printer.PrnPort);
    // Stays null for a layout without the orientation; PrnOrient is then neither shown nor
    // changed.
    const TDlgListBox* orientation = nullptr;
    if (layout.OrientationColumn)
        orientation = addList(*layout.OrientationColumn, "orientation", 9, 2,
                              {"Portrait", "Landscape"}, printer.PrnOrient);
    const auto& copies =
        dialog->Add(NewLabeledLine(at(layout.TypeColumn, 11), 19 * CharCellWidth(),
                                   IntToStr(printer.NrCopies), "Number of copies : ", 2));
    if (orientation)
        dialog->Add(NewCheckBox(at(layout.TypeColumn, 13), "Show analysis before hardcopy"));
    dialog->SetCurrent(&dialog->Add(
        NewButton(at(layout.StartColumn, layout.ButtonRow), "Start", cmDlgOK, kbAltS)));
    dialog->Add(NewCancelButton(at(layout.CancelColumn, layout.ButtonRow)));
    if (!dialog->RunUntilAccepted())
        return false;

    // With PrnType 3 the list shows 1. Left there, the setting stays 3; moved to Epson, it becomes
    // 2.
    if (type->Choice() != shownType)
        printer.PrnType = type->Choice();
    printer.PrnPort = port->Choice();
    if (orientation)
        printer.PrnOrient = orientation->Choice();
    // Text that is no integer counts as 0, and a number outside 1 to 99 is passed over. After "0"
    // the old number of copies stays, while the other choices are still taken.
    if (const int count = IsInteger(copies.Text) ? StrToInt(copies.Text) : 0;
        count >= 1 && count <= MaxCopies)
        printer.NrCopies = count;
    return true;
}

} // namespace

bool PrinterSetupDialog(TPrinterSettings& printer)
{
    return RunSetupDialog(printer, {.Width = 35,
                                    .Height = 19,
                                    .TypeColumn = 1,
                                    .PortColumn = 15,
                                    .OrientationColumn = 23,
                                    .StartColumn = 8,
                                    .CancelColumn = 22,
                                    .ButtonRow = 15});
}

// Leaving OrientationColumn out of the initializer makes it empty, and that alone drops the extra
// controls.
bool ReportPrinterSetupDialog(TPrinterSettings& printer)
{
    return RunSetupDialog(printer, {.Width = 26,
                                    .Height = 17,
                                    .TypeColumn = 2,
                                    .PortColumn = 17,
                                    .StartColumn = 2,
                                    .CancelColumn = 15,
                                    .ButtonRow = 13});
}

} // namespace somniva
