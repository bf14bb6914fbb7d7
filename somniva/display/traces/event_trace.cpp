#include "somniva/display/traces/event_trace.h"

#include "somniva/display/scoring/scorer_labels.h"
#include "somniva/display/windows/analysis_window.h"
#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

namespace somniva {

TEventTrace::TEventTrace(TAnalysisWindow& owner) : TTrace(owner), window(owner) {}

TEventTrace::~TEventTrace()
{
    window.Unlink(*this, block);
}

TEventBlock* TEventTrace::Link(TEventKind kind, std::string_view text)
{
    window.Unlink(*this, block);
    TEventFile& file = window.EventFile();
    const int event =
        kind == ekAnnotations ? file.FindEvent(kind, "") : FindNamedEvent(file, kind, text);
    if (TEventBlock* found = kind == ekNone ? nullptr : file.OpenBlock(event))
        Link(*found, text);
    return block;
}

void TEventTrace::Link(TEventBlock& open, std::string_view text)
{
    window.Unlink(*this, block);
    block = &open;
    eventKind = open.GetTypeCode();
    EventLabel = std::string(text);
}

int TEventTrace::ValueToY(float value) const
{
    return std::clamp(Round(value), -FarthestRow, FarthestRow);
}

void TEventTrace::ChangeScale(float step)
{
    Scale = std::max(Scale + step, 1.0f);
    TTrace::ChangeScale(step);
}

void TEventTrace::DrawData()
{
    if (!block)
        return;
    const WindowDrawing drawing(window, WindowDrawing::InnerRectangle);
    Screen().SetColor(DataColor());
    DrawBlock();
}

void TEventTrace::DrawLegend()
{
    if (!HasOptions(loShowLabel))
        return;
    const WindowDrawing drawing(window, WindowDrawing::InnerRectangle);
    Screen().SetColor(DataColor());
    Screen().SetFillColor(window.BackgroundColor);
    Screen().SetTextStyle(graphics::Font::Small, LabelTextSize);
    if (HasOptions(loCalibBar) || HasOptions(loCalibValues))
        DrawCalibration();
    if (HasOptions(loShowName))
        DrawName();
    if (HasOptions(loRefLines)) {
        Screen().SetLineStyle(graphics::LineStyle::Dotted);
        DrawRefLines();
    }
}

void TEventTrace::DrawRefLines() const
{
    DrawLineAcross(Position());
    DrawLineAcross(Bottom());
}

TRowSpan TEventTrace::Claim() const
{
    const ScopedSettings settings;
    Screen().SetTextStyle(graphics::Font::Small, LabelTextSize);
    return {Position() - Headroom(), Bottom() + CharCellHeight() + 2};
}

int TEventTrace::Height() const
{
    return ValueToY(Scale);
}

int TEventTrace::ColumnCount() const
{
    return window.DataRight - window.DataLeft + 1;
}

int TEventTrace::WidthOf(Extended seconds) const
{
    const Extended span = std::max(Trunc(window.Span()), 1);
    return std::clamp(Round(seconds / span * ColumnCount()), -FarthestColumn, FarthestColumn);
}

int TEventTrace::ColumnOf(Extended time) const
{
    return window.DataLeft + WidthOf(time - window.StartSeconds);
}

std::string TEventTrace::ShownLabel() const
{
    return HasOptions(loUserLabel) ? TrimRight(EventLabel) : Slice(EventLabel, 0, 10);
}

void TEventTrace::DrawNameBox(const std::string& text, int textRow) const
{
    Screen().Bar(3, Bottom() + 1, Screen().TextWidth(text) + 3, Bottom() + CharCellHeight() + 2);
    Screen().OutTextXY(4, textRow, text);
}

void TEventTrace::DrawLineAcross(int row) const
{
    Screen().Line(window.DataLeft, row, window.DataRight, row);
}

void TEventTrace::Store(dos::TextWriter& file) const
{
    file.WriteLine(IntToStr(eventKind));
    file.WriteLine(EventLabel);
    TTrace::Store(file);
}

} // namespace somniva
