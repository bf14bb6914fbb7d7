/*
 * Lets the user build a filter chain in one dialog and set a single filter's parameters in
 * another, which the first also opens for a new or a chosen filter. Edits are made on copies: the
 * trace gets its new chain, and a filter its new parameters, only after OK. The editor keeps each
 * filter twice, as an object in `Chain` and as a line in the list box `chain`, and the two must
 * change together.
 */
#include "somniva/shell/commands/filter_dialogs.h"

#include "somniva/support/console/text_screen.h"
#include "somniva/support/numbers.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

enum : std::uint16_t { cmFilterAdd = 0xFF00, cmFilterRemove, cmFilterParams };

// Item n stands for type code n - 1, which is how Add turns the choice back into a type.
std::vector<std::string> TypeItems()
{
    std::vector<std::string> items;
    for (int code = 0; code < FilterTypeCount; ++code)
        items.emplace_back(FilterTypeInfo(static_cast<TFilterType>(code)).Description);
    return items;
}

std::string ChainItem(const TFilterPair& pair)
{
    return " " + Slice(pair.GetText(0), 0, 7);
}

// Works on a copy of the chain.
class TFilterEditor {
public:
    TFilterEditor(const std::vector<TFilterPair>& filters, float frequency)
        : sampleFrequency(frequency)
    {
        dialog->Add(NewOkButton(Cells(20, 19)));
        dialog->Add(NewCancelButton(Cells(35, 19)));
        for (const TFilterPair& pair : filters)
            Append(pair.Duplicate());
        EnableButtons();
    }

    bool Run()
    {
        return dialog->Run([this](std::uint16_t command) { return Handle(command); }) == cmDlgOK;
    }

    std::vector<TFilterPair> Chain;

private:
    // True ends the dialog, which goes for every command but the three handled here.
    bool Handle(std::uint16_t command)
    {
        switch (command) {
        case cmFilterAdd: Add(); break;
        case cmFilterRemove: Remove(); break;
        case cmFilterParams: FilterParamsDialog(Chain[chain.Choice() - 1], sampleFrequency); break;
        default: return true;
        }
        EnableButtons();
        return false;
    }

    void Add()
    {
        TFilterPair pair(static_cast<TFilterType>(types.Choice() - 1));
        // A type with no parameter from the gain onwards has no field to fill in, so it is added
        // at once; any other only if its parameters are accepted.
        if (pair.ParamCount() <= fpGain || FilterParamsDialog(pair, sampleFrequency))
            Append(std::move(pair));
    }

    void Append(TFilterPair pair)
    {
        // The line is made before the move, which may leave `pair` without its contents.
        chain.AddItem(ChainItem(pair));
        Chain.push_back(std::move(pair));
    }

    void Remove()
    {
        Chain.erase(Chain.begin() + chain.Choice() - 1);
        chain.DeleteChoice();
        if (Chain.empty())
            dialog->SetCurrent(&types);
    }

    // Remove and Parameters index the chain by the list's choice, so neither button may be
    // selectable while the chain is empty.
    void EnableButtons()
    {
        remove.SetState(sfSelectable, !Chain.empty());
        parameters.SetState(sfSelectable, !Chain.empty());
    }

    const float sampleFrequency;
    // Must stay ahead of the controls: members are initialised in the order of their declaration,
    // and each control is added through this pointer.
    const std::unique_ptr<TDlgWindow> dialog = NewCentredDialog(Cells(64, 24), " Edit filters ");
    TDlgListBox& types = dialog->Add(NewListBox(Cells(2, 2), 37, 11, TypeItems()));
    TDlgButton& add = dialog->Add(NewButton(Cells(42, 5), " Add\x1A", cmFilterAdd, kbAltA));
    TDlgButton& remove = dialog->Add(NewButton(Cells(42, 9), "\033Del ", cmFilterRemove, kbDel));
    TDlgListBox& chain = dialog->Add(NewListBox(Cells(50, 2), 10, 9, {}));
    TDlgButton& parameters =
        dialog->Add(NewButton(Cells(50, 16), "Parameters", cmFilterParams, kbAltS));
};

// Reads the fields, of which the first is the gain's, into `params`. The answer is the index of the
// first parameter that is no number or is refused, else 0.
int ReadParams(const TFilterPair& pair, std::span<TDlgLabeledLine* const> fields,
               TFilterParams& params)
{
    for (int k = fpGain; const TDlgLabeledLine* field : fields) {
        if (!IsReal(field->Text))
            return k;
        // A later refusal leaves the earlier fields stored, so `params` should be a copy and not
        // the filter's own set.
        params[k++] = static_cast<float>(StrToReal(field->Text));
    }
    return pair.Check(params);
}

} // namespace

void WarnOfUnsuitedFilters()
{
    ShowMessage(" Warning ", "/cFilters that do not suit the sample-frequency/n"
                             "/cof this signal have been removed");
}

void EditFiltersDialog(TEdfTrace& trace, float sampleFrequency)
{
    TFilterEditor editor(trace.Filters, sampleFrequency);
    if (editor.Run())
        trace.Filters = std::move(editor.Chain);
}

bool FilterParamsDialog(TFilterPair& pair, float sampleFrequency)
{
    TFilterParams params = pair.GetParams();
    // Replaces the stored frequency, so that the check is made for the signal at hand.
    params[fpSampleFrequency] = sampleFrequency;
    const int count = pair.ParamCount();

    const TCellGrid at{.Leading = 4};
    // With a count of 4 the last field (k = 3) lies in row 8, the remark in row 10 and the buttons
    // in row 12 of the 16.
    const auto dialog = NewCentredDialog(at(64, count + 12), " Set filter parameters ");
    dialog->Add(NewStaticText(at(2, 2), "Filter-type : " + std::string(pair.GetText(0))));
    dialog->Add(NewStaticText(at(2, 4), "Sample-frequency = "));
    dialog->Add(NewStaticText(at(22, 4), EngFormat(sampleFrequency, 6, 2, "Hz")));
    std::vector<TDlgLabeledLine*> fields;
    for (int k = fpGain; k < count; ++k) {
        // Text 0 is the filter's type, hence the name of parameter k is text k + 1.
        fields.push_back(&dialog->Add(NewLabeledLine(at(2, k + 5), 40 * CharCellWidth(),
                                                     Trim(SingleToShortStr(params[k], 10)),
                                                     pair.GetText(k + 1), 12)));
        if (k == fpFirstOwn)
            dialog->SetCurrent(fields.back());
    }
    dialog->Add(NewStaticText(at(3, count + 6), "frequency(Hz)=1/(2*\xE3*TC(sec))"));
    dialog->Add(NewOkButton(at(21, count + 8)));
    dialog->Add(NewCancelButton(at(35, count + 8)));

    const auto isValid = [&] {
        const int refused = ReadParams(pair, fields, params);
        if (refused != 0) {
            Bell();
            // The refused index counts from the start of `params`, the fields from the gain: a
            // refused gain gives fields[0].
            dialog->SetCurrent(fields[refused - fpGain]);
        }
        return refused == 0;
    };
    if (!dialog->RunUntilAccepted(isValid))
        return false;
    pair.SetParams(params);
    return true;
}

} // namespace somniva
