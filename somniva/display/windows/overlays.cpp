/*
 * Paints scorings over the signals of a window. DrawOverlaysIn makes one painter per call and
 * hands it the traces in turn; Draw converts the page to the time of the event file and chooses
 * the drawing by the type of the block. Some of the painter's state is carried from trace to
 * trace: `bottom` moves up after each band and `boxes` counts the stage boxes, so the order of the
 * traces decides their order on the screen. Rows count from the top of the inner rectangle.
 */
#include "somniva/display/windows/overlays.h"

#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

// The longest that an event can be scored, and so how far back one can begin that reaches a page.
constexpr Extended ApneaReach = 300, LimbMovementReach = 5;

template <std::size_t Count>
std::string_view TextOf(const std::array<std::string_view, Count>& texts, std::size_t kind)
{
    // A kind beyond the list gets no caption instead of reading past the end of the array.
    return kind < Count ? texts[kind] : "";
}

std::string_view Caption(const TApneaItem& item)
{
    return TextOf<5>({"O", "C", "M", "U", "H"}, item.Kind);
}

std::string_view Caption(const TLimbMovementItem& item)
{
    return TextOf<6>({"L", "R", "B", "U", "+A", "-A"}, item.Kind);
}

// Marked periods are drawn as bars without text, but DrawBand needs a Caption for every item type.
std::string_view Caption(const TMarkedPeriodItem& /*item*/)
{
    return "";
}

class TOverlayPainter {
public:
    explicit TOverlayPainter(const TSignalWindow& target)
        : window(target), height(window.Inner.Y2 - window.Inner.Y1), bottom(height)
    {
    }

    void Draw(const TEventTrace& trace)
    {
        const bool active = trace.Owner().ActiveTrace == &trace;
        light = (active ? window.ActiveColors : window.NormalColors).TimeBar;
        dark = trace.LabelBackColor;
        // The signal file and the event file can start at different moments, so the page is
        // converted once here and the drawing methods compare times directly.
        pageStart = trace.Owner().TimeFrom(window, window.StartSeconds);
        pageEnd = pageStart + window.Span();

        const TEventBlock& block = *trace.Block();
        // An event that began before the page may still reach into it, so bands search further
        // back: for a page from 600 seconds, apneas are looked up from 300. Marked periods have no
        // such limit and are searched from 0.
        if (const auto* stages = block.As<TStageBlock>())
            DrawStage(*stages);
        else if (const auto* apneas = block.As<TApneaBlock>())
            DrawBand(*apneas, pageStart - ApneaReach);
        else if (const auto* movements = block.As<TLimbMovementBlock>())
            DrawBand(*movements, pageStart - LimbMovementReach);
        else if (const auto* periods = block.As<TMarkedPeriodBlock>())
            DrawBand(*periods, 0);
        else if (const auto* annotations = block.As<TAnnotationBlock>())
            DrawAnnotations(*annotations);
    }

private:
    void DrawStage(const TStageBlock& block)
    {
        // The second taken off the end keeps out an epoch that begins just where the next page
        // does.
        const auto epochs = block.InRange(pageStart, pageEnd - 1);
        if (epochs.empty())
            return;
        // One differing neighbour is enough: stages 2, 2, 3 show a star, while 2, 2, 2 show 2.
        const bool mixed = std::ranges::adjacent_find(epochs, std::not_equal_to(),
                                                      &TStageItem::Stage) != epochs.end();
        const int x = (window.DataRight - window.DataLeft) / 2 - 2;
        // Further stage scorings go below the first. With a height of 300 and cells of 8, the
        // boxes begin at rows 98 and 108. `boxes` goes up only here, so a scoring without epochs
        // leaves no gap.
        const int y = height / 3 - 2 + boxes++ * (cellHeight + 2);
        Bar(light, x, y, x + CharCellWidth() + 2, y + cellHeight + 2);
        screen.SetColor(dark);
        screen.OutTextXY(x + 2, y + 2, std::string(1, mixed ? '*' : epochs.front().Stage));
    }

    template <typename Block>
    void DrawBand(const Block& block, Extended from)
    {
        const auto items = block.InRange(std::max<Extended>(from, 0), pageEnd - 0.001L);
        for (const auto& item : items) {
            // Looking back also finds events that are over: for a page from 600, an apnea from 400
            // to 420 is found but not drawn.
            if (item.Time() + item.Duration() >= pageStart)
                DrawEvent(item.Time(), item.Time() + item.Duration(), Caption(item));
        }
        if (!items.empty())
            bottom -= cellHeight + 2;
    }

    // The caption stands at each end that is on the page, or once in the middle.
    void DrawEvent(Extended start, Extended end, std::string_view caption)
    {
        const bool beginsHere = start >= pageStart, endsHere = end <= pageEnd;
        const int left = beginsHere ? ColumnOf(start) : window.DataLeft;
        const int right = endsHere ? ColumnOf(end) : window.DataRight;
        const int row = bottom - cellHeight;
        // One column wider on both sides than the light bar, which leaves a dark edge between
        // events that touch.
        Bar(dark, left - 1, row - 1, right + 1, bottom);
        Bar(light, left, row - 1, right, bottom);

        const int width = screen.TextWidth(caption);
        const int atLeft = left + 1, atRight = right - width - 1;
        // Two captions need three characters between their starts. With characters and caption 8
        // wide and a bar from 100 to 130, they would start at 101 and 121, so one caption is drawn
        // at 111 instead.
        const bool cramped = beginsHere && endsHere && atRight - atLeft < 3 * CharCellWidth();
        screen.SetColor(dark);
        if (cramped || (!beginsHere && !endsHere)) {
            screen.OutTextXY(left + (right - left - width) / 2, row, caption);
            return;
        }
        // An end beyond the page gets no caption, which shows that the event goes on there.
        if (beginsHere)
            screen.OutTextXY(atLeft, row, caption);
        if (endsHere)
            screen.OutTextXY(atRight, row, caption);
    }

    void DrawAnnotations(const TAnnotationBlock& block)
    {
        const ScopedSettings settings;
        screen.SetColor(light);
        screen.SetLineStyle(graphics::LineStyle::Dotted);
        const auto items = block.InRange(pageStart, pageEnd);
        for (const TAnnotationItem& item : items) {
            std::string text = item.GetText();
            // Line ends become spaces because the text is drawn as a single row.
            std::ranges::replace_if(text, IsEolChar, ' ');
            const int x = ColumnOf(item.Time());
            screen.Line(x, 0, x, height);
            Bar(dark, x, bottom - cellHeight - 1, x + screen.TextWidth(text), bottom);
            screen.OutTextXY(x + 1, bottom - cellHeight, text);
        }
        if (!items.empty())
            bottom -= cellHeight + 2;
    }

    int ColumnOf(Extended time) const { return window.DataLeft + window.WidthOf(time - pageStart); }

    void Bar(int color, int x1, int y1, int x2, int y2)
    {
        screen.SetFillColor(color);
        screen.Bar(x1, y1, x2, y2);
    }

    const TSignalWindow& window;
    graphics::Canvas& screen = Screen();
    const int cellHeight = CharCellHeight();
    const int height;
    int bottom;    // of the lowest free band
    int boxes = 0; // stage boxes so far
    int light = 0, dark = 0;
    Extended pageStart = 0, pageEnd = 0; // in the event file's time, as all times here are
};

} // namespace

void DrawOverlaysIn(TSignalWindow& window, std::span<TEventTrace* const> overlays)
{
    // Leaves before the window is prepared for drawing, as there is nothing to paint.
    if (overlays.empty())
        return;
    const WindowDrawing drawing(window, WindowDrawing::InnerRectangle);
    const HiddenMarks marks(window);
    TOverlayPainter painter(window);
    for (const TEventTrace* trace : overlays) {
        // A trace without a block has to be skipped, because Draw dereferences it.
        if (trace->Block())
            painter.Draw(*trace);
    }
}

} // namespace somniva
