#include "somniva/toolkit/creators.h"

#include "somniva/support/program_error.h"
#include "somniva/support/screen/drawing.h"

#include <new>
#include <utility>

namespace somniva {

namespace {

constexpr int MemoLength = 255;

template <class View, class... Arguments>
std::unique_ptr<View> NewView(TPoint at, Arguments&&... arguments)
{
    std::unique_ptr<View> view(new (std::nothrow) View(at, std::forward<Arguments>(arguments)...));
    if (!view)
        FatalError("Unable to create view object.");
    return view;
}

TPoint FieldSize(int characters)
{
    return {characters * CharCellWidth() + 2, CharCellHeight() + 4};
}

template <class Line>
std::unique_ptr<Line> Holding(std::string_view text, std::unique_ptr<Line> line)
{
    line->SetText(text);
    line->Inset = {1, 1};
    return line;
}

} // namespace

std::unique_ptr<TDlgStaticText> NewStaticText(TPoint at, std::string_view text)
{
    return NewView<TDlgStaticText>(at, std::string(text));
}

std::unique_ptr<TDlgInputLine> NewInputLine(TPoint at, std::string_view text, int maxLength)
{
    return Holding(text, NewView<TDlgInputLine>(at, FieldSize(maxLength), maxLength));
}

std::unique_ptr<TDlgScrollLine> NewScrollLine(TPoint at, std::string_view text, int maxLength,
                                              int visible)
{
    return Holding(text, NewView<TDlgScrollLine>(at, FieldSize(visible), maxLength, visible));
}

std::unique_ptr<TDlgMaskedLine> NewMaskedLine(TPoint at, std::string_view text, int maxLength)
{
    return Holding(text, NewView<TDlgMaskedLine>(at, FieldSize(maxLength), maxLength));
}

std::unique_ptr<TDlgDateTimeLine> NewDateTimeLine(TPoint at, std::string_view text)
{
    return Holding(text, NewView<TDlgDateTimeLine>(at, FieldSize(TDlgDateTimeLine::Length)));
}

std::unique_ptr<TDlgLabeledLine> NewLabeledLine(TPoint at, int labelWidth, std::string_view text,
                                                std::string_view label, int maxLength)
{
    const TPoint field = FieldSize(maxLength);
    return Holding(text,
                   NewView<TDlgLabeledLine>(at, TPoint{labelWidth + field.X, field.Y},
                                            TPoint{labelWidth, 0}, maxLength, std::string(label)));
}

std::unique_ptr<TDlgButton> NewButton(TPoint at, const std::string& caption, std::uint16_t command,
                                      std::uint16_t hotKey)
{
    const TPoint size = Cells(static_cast<int>(caption.size()) + 2, 3);
    return NewView<TDlgButton>(at, size, caption, command, hotKey);
}

std::unique_ptr<TDlgButton> NewOkButton(TPoint at)
{
    return NewButton(at, "  OK  ", cmDlgOK, kbAltO);
}

std::unique_ptr<TDlgButton> NewCancelButton(TPoint at)
{
    return NewButton(at, "Cancel", cmDlgCancel, kbEsc);
}

std::unique_ptr<TDlgCheckBox> NewCheckBox(TPoint at, const std::string& label, bool checked)
{
    auto box = NewView<TDlgCheckBox>(at, label);
    box->Checked = checked;
    return box;
}

std::unique_ptr<TDlgListBox> NewListBox(TPoint at, int widthChars, int rows,
                                        const std::vector<std::string>& items, int choice)
{
    const int h = CharCellHeight();
    auto list = NewView<TDlgListBox>(
        at, TPoint{(widthChars + 2) * CharCellWidth() + 2, rows * (h + 2) + 2 * h});
    for (const std::string& item : items)
        list->AddItem(item);
    list->SetChoice(choice);
    return list;
}

std::unique_ptr<TDlgMemo> NewMemo(TPoint at, TPoint size, std::string_view text, WordWrap wordWrap)
{
    auto memo = NewView<TDlgMemo>(at, size, MemoLength, wordWrap);
    memo->SetText(text);
    return memo;
}

std::unique_ptr<TDlgGroup> NewGroup(TPoint at, TPoint size)
{
    return NewView<TDlgGroup>(at, size);
}

std::unique_ptr<TDlgWindow> NewDialog(TPoint at, TPoint size, std::string_view title)
{
    auto dialog = NewView<TDlgWindow>(at, size);
    auto& text = dialog->Add(NewStaticText({(size.X - Screen().TextWidth(title)) / 2, 2}, title));
    if (title.empty())
        text.Size = {0, 0};
    text.SetPalette(dialog->CaptionPalette());
    return dialog;
}

std::unique_ptr<TDlgWindow> NewCentredDialog(TPoint size, std::string_view title)
{
    return NewDialog(CentredOrigin(size), size, title);
}

} // namespace somniva
