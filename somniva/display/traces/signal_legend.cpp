/*
 * Draws a signal's label and works out which rows it covers. DrawSignalLegend sets the colours and
 * the font first, because the helpers measure everything with the CharCellHeight of the current
 * font. SignalLegendRows goes through the same geometry without drawing, so an offset changed in a
 * drawing helper has to be changed there too.
 */
#include "somniva/display/traces/signal_legend.h"

#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

constexpr int TextColumn = 10;

int MiddleRow(const TTrace& trace)
{
    // Halving the difference works for an upside-down label as well, and rounds towards UpperY:
    // 100 and 103 give 101, 103 and 100 give 102.
    return trace.UpperY + (trace.LowerY - trace.UpperY) / 2;
}

void DrawBar(const TTrace& trace)
{
    Screen().Bar(2, trace.UpperY - 1, 9, trace.LowerY + 1);
    Screen().Line(4, trace.UpperY, 4, trace.LowerY);
    Screen().Line(5, trace.UpperY, 5, trace.LowerY);
}

struct TValueTops {
    int Upper, Lower;
};

// With UpperY 100, LowerY 110 and cells of 8 rows, the texts would start at 100 and 102 and
// overlap, so they move to 97 and 106. An upside-down label skips this, since its texts already
// extend away from each other.
TValueTops ValueTops(const TTrace& trace)
{
    const int height = CharCellHeight();
    int upperTop = trace.UpperY, lowerTop = trace.LowerY - height;
    // Beside a short bar they reach beyond its ends.
    if (trace.UpperY <= trace.LowerY && lowerTop <= upperTop + height) {
        lowerTop = MiddleRow(trace) + 1;
        upperTop = lowerTop - height - 1;
    }
    return {upperTop, lowerTop};
}

// The answer is the width that they take.
int DrawValues(const TTrace& trace)
{
    graphics::Canvas& screen = Screen();
    const int height = CharCellHeight();
    const auto [upperTop, lowerTop] = ValueTops(trace);

    const auto draw = [&](const std::string& value, int tickRow, int top) {
        // TrimRight drops the joining space when there is no unit, so that the width counts
        // visible text only.
        const std::string text = TrimRight(value + " " + trace.UnitText);
        screen.Line(2, tickRow, 8, tickRow);
        screen.Bar(TextColumn, top, TextColumn + screen.TextWidth(text), top + height);
        screen.OutTextXY(TextColumn + 1, top - 2, text);
        return screen.TextWidth(text);
    };
    const int width = draw(trace.UpperText, trace.UpperY, upperTop);
    return std::max(width, draw(trace.LowerText, trace.LowerY, lowerTop));
}

void DrawRefLines(const TTrace& trace)
{
    const ScopedSettings settings;
    Screen().SetColor(trace.RefLineColor);
    Screen().SetLineStyle(graphics::LineStyle::Dotted);
    for (const int row : {trace.UpperY, trace.LowerY})
        Screen().Line(9, row, trace.Owner().DataRight, row);
}

// The values of a label that is upside down stand outside its bar.
bool NameFitsBetweenValues(const TTrace& trace)
{
    // Room for three texts, or for the name alone when the values stand outside: with cells of 8
    // rows that is 26 rows, or 10 upside down.
    const int rows = trace.LowerY - trace.UpperY;
    return rows >= 3 * CharCellHeight() + 2 || -rows >= CharCellHeight() + 2;
}

void SetLegendFont(const TTrace& trace)
{
    Screen().SetTextStyle(graphics::Font::Small, trace.LabelTextSize);
}

void DrawName(const std::string& name, int column, int middle)
{
    const int half = CharCellHeight() / 2;
    Screen().Bar(column, middle - half - 1, column + Screen().TextWidth(name), middle + half + 1);
    Screen().OutTextXY(column + 1, middle - half - 2, name);
}

} // namespace

void DrawSignalLegend(const TTrace& trace, const std::string& name)
{
    const WindowDrawing drawing(trace.Owner(), WindowDrawing::InnerRectangle);
    Screen().SetColor(trace.IsActiveTrace() ? trace.ActiveLabelColor : trace.LabelColor);
    Screen().SetFillColor(trace.LabelBackColor);
    SetLegendFont(trace);

    const auto shows = [&](TLabelOptions mask) {
        return trace.Calibrated && trace.HasOptions(mask);
    };
    if (shows(loCalibBar))
        DrawBar(trace);
    // HasOptions wants both bits, so values without the bar are not drawn. A width of 0 then
    // leaves their column to the name.
    const int valuesWidth = shows(loCalibBar | loCalibValues) ? DrawValues(trace) : 0;
    if (shows(loRefLines))
        DrawRefLines(trace);
    if (!trace.HasOptions(loShowName))
        return;
    if (valuesWidth == 0 || NameFitsBetweenValues(trace))
        DrawName(name, TextColumn, MiddleRow(trace));
    else
        DrawName(" " + name, TextColumn + valuesWidth + 1, MiddleRow(trace));
}

TRowSpan SignalLegendRows(const TTrace& trace)
{
    const ScopedSettings settings;
    SetLegendFont(trace);
    const int height = CharCellHeight();
    const int middle = MiddleRow(trace);
    TRowSpan rows{middle - height / 2 - 2, middle + height / 2 + 1};
    const auto include = [&](int top, int bottom) {
        rows.Top = std::min(rows.Top, top);
        rows.Bottom = std::max(rows.Bottom, bottom);
    };
    if (trace.Calibrated && trace.HasOptions(loCalibBar)) {
        // The minimum and maximum are needed because UpperY is the larger row in an upside-down
        // label.
        include(std::min(trace.UpperY, trace.LowerY) - 1, std::max(trace.UpperY, trace.LowerY) + 1);
        if (trace.HasOptions(loCalibValues)) {
            const auto [upperTop, lowerTop] = ValueTops(trace);
            include(upperTop - 2, upperTop + height);
            include(lowerTop - 2, lowerTop + height);
        }
    }
    return rows;
}

} // namespace somniva
