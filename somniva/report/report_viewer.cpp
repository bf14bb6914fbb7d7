/*
 * Pages a text over the full screen until Esc. The constructor cuts the text once into lines that
 * fit the width. After that Run turns each key into a number of lines, ScrollBy moves `top` within
 * its limits, and Draw repaints everything from `top`.
 */
#include "somniva/report/report_viewer.h"

#include "platform/dos/text_file.h"
#include "somniva/support/numbers.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/display_lines.h"
#include "somniva/toolkit/view.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr int Margin = 4; // pixels
constexpr std::string_view KeyHelp = "\x18 \x19 PgUp PgDn Home End: scroll   Esc: close";

// A bar at the top and at the bottom, and the text between them.
class TTextViewer : public TDlgView {
public:
    // `rows` comes from the Size that the base class has just been given. With character cells 8
    // pixels high, a screen of 480 gives (480 - 24 - 4) / 10 = 45 rows.
    TTextViewer(std::string_view title, std::string_view text)
        : TDlgView({0, 0}, {GetMaxX() + 1, GetMaxY() + 1}), title(title),
          rows((Size.Y - 2 * BarHeight() - Margin) / RowHeight())
    {
        const int columns = (Size.X - 2 * Margin) / CharCellWidth();
        for (dos::TextReader reader{std::string(text)}; !reader.AtEnd();) {
            const std::string line = TrimRight(reader.ReadLine());
            // Each part is copied into `lines`, because `line` ends with this pass of the loop.
            for (const TDisplayLine& part : CutIntoDisplayLines(line, columns, WordWrap::On))
                lines.emplace_back(part.In(line));
        }
    }

    void Run()
    {
        // Has to come before Draw, which paints over the whole screen.
        SaveBackground();
        Draw();
        for (TInputEvent event = NextEvent(); !event.IsKey(kbEsc); event = NextEvent()) {
            if (event.What == evKeyDown)
                ScrollBy(LinesFor(event.KeyCode));
        }
    }

    void Draw() override
    {
        // These three need names: as unnamed temporaries they would end before the painting
        // starts.
        const HiddenMouse hidden;
        const ScopedSettings settings;
        const ScopedViewport viewport(Screen().FullViewport());
        Screen().SetFillColor(graphics::White);
        Screen().Bar(0, 0, GetMaxX(), GetMaxY());
        Screen().SetColor(graphics::Black);
        const int end = std::min(top + rows, LineCount());
        for (int line = top; line < end; ++line)
            Screen().OutTextXY(Margin, BarHeight() + Margin + (line - top) * RowHeight(),
                               lines[line]);

        const std::string place =
            "lines " + IntToStr(top + 1) + '-' + IntToStr(end) + " of " + IntToStr(LineCount());
        DrawBar(0, title, {});
        DrawBar(Size.Y - BarHeight(), KeyHelp, place);
    }

private:
    static int RowHeight() { return CharCellHeight() + 2; }
    static int BarHeight() { return CharCellHeight() + 4; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    static void DrawBar(int y, std::string_view left, std::string_view right)
    {
        Screen().SetFillColor(graphics::Black);
        Screen().Bar(0, y, GetMaxX(), y + BarHeight() - 1);
        Screen().SetColor(graphics::White);
        Screen().OutTextXY(Margin, y + 2, left);
        Screen().OutTextXY(GetMaxX() - Margin - Screen().TextWidth(right), y + 2, right);
    }

    int LinesFor(input::KeyWord key) const
    {
        switch (key) {
        case kbUp: return -1;
        case kbDown: return 1;
        case kbPgUp: return -rows;
        case kbPgDn: return rows;
        // Home and End ask for the whole length and leave it to ScrollBy to stop at the edge.
        case kbHome: return -LineCount();
        case kbEnd: return LineCount();
        default: return 0;
        }
    }

    void ScrollBy(int count)
    {
        // The inner max keeps the upper limit at 0 for a text shorter than the screen, as
        // std::clamp needs ordered limits. With 100 lines and 45 rows, PgDn from 45 stops at 55.
        top = std::clamp(top + count, 0, std::max(LineCount() - rows, 0));
        Draw();
    }

    std::string title;
    std::vector<std::string> lines;
    int rows;
    int top = 0;
};

} // namespace

void ViewText(std::string_view title, std::string_view text)
{
    TTextViewer(title, text).Run();
}

} // namespace somniva
