/*
 * Keeps what all traces share: the position in the window, the calibration label, the column marks
 * and the lines of the layout file. Label texts are the source from which the label's rows are
 * recomputed through ValueToY whenever the trace moves or is rescaled. The marks are drawn by XOR,
 * so the flag, the colour and the rows noted when they were shown must match the screen until they
 * are hidden.
 */
#include "somniva/display/traces/trace.h"

#include "somniva/display/layout_numbers.h"
#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr int NameLength = 16;
constexpr int ValueLength = 8;

// The zero line of a magnified signal with an offset lies far off the screen.
constexpr int FarthestPosition = 100'000'000;

int DefaultLabelTextSize()
{
    const int width = GetMaxX() + 1;
    return width < 800 ? 4 : width < 1024 ? 5 : width < 1280 ? 6 : 7;
}

std::string ValueText(float value)
{
    return Slice(Trim(SingleToShortStr(value, ValueLength)), 0, ValueLength);
}

} // namespace

TTrace::TTrace(TSignalWindow& window) : LabelTextSize(DefaultLabelTextSize()), owner(window) {}

TTrace::~TTrace()
{
    // Otherwise the window would keep a pointer to a destroyed trace.
    if (owner.ActiveTrace == this)
        owner.ActiveTrace = nullptr;
}

bool TTrace::IsActiveTrace() const
{
    return owner.Active && owner.ActiveTrace == this;
}

void TTrace::SetPosition(int y)
{
    // The window's list is ordered by position, so the trace leaves it before the position changes
    // and is inserted again afterwards. Meanwhile this pointer owns the trace; it is null for a
    // trace that was not in the list.
    std::unique_ptr<TTrace> listed = owner.RemoveTrace(this);
    // The distance is taken after clamping, so an uncalibrated label moves exactly as far as the
    // trace: from 100 to 130, both of its rows go down by 30.
    const int moved = std::clamp(y, -FarthestPosition, FarthestPosition) - position;
    position += moved;
    if (listed)
        owner.InsertTrace(std::move(listed));

    if (!Calibrated) {
        LowerY += moved;
        UpperY += moved;
    }
    UpdateCalibrationLabel();
}

void TTrace::ChangeScale(float /*step*/)
{
    UpdateCalibrationLabel();
}

std::optional<float> TTrace::LabelValue(const std::string& text)
{
    const auto value = dos::ParseReal(Trim(text));
    // Written as a negation so that NaN is refused along with values too large for a float.
    if (!value || !(std::abs(*value) <= LargestSingle))
        return std::nullopt;
    return static_cast<float>(*value);
}

void TTrace::SetCalibrationLabel(float upper, float lower)
{
    if (!Calibrated) {
        LowerY = UpperY = position;
        return;
    }
    LowerY = ValueToY(lower);
    UpperY = ValueToY(upper);
    // Rows count downwards, so here the upper value lies below the lower one and the label is
    // upside down. It is accepted, with three bells as a signal.
    if (LowerY < UpperY) {
        for (int i = 0; i < 3; ++i)
            Bell();
    }
    // The texts hold at most ValueLength characters, and UpdateCalibrationLabel reads them back,
    // so later rows follow the rounded values. Padding gives both the same width: 9 beside -10
    // gets two leading spaces.
    UpperText = ValueText(upper);
    LowerText = ValueText(lower);
    const auto width = static_cast<int>(std::max(UpperText.size(), LowerText.size()));
    UpperText = PadLeft(UpperText, width);
    LowerText = PadLeft(LowerText, width);
}

void TTrace::UpdateCalibrationLabel()
{
    const auto upper = LabelValue(UpperText), lower = LabelValue(LowerText);
    if (Calibrated && upper && lower)
        SetCalibrationLabel(*upper, *lower);
}

void TTrace::Erase()
{
    // Drawing again in the background colour wipes the trace. Both colours are exchanged because
    // either may be in use, and both are put back afterwards.
    const int normal = std::exchange(TraceColor, owner.BackgroundColor);
    const int active = std::exchange(ActiveTraceColor, owner.BackgroundColor);
    DrawAll();
    TraceColor = normal;
    ActiveTraceColor = active;
}

int TTrace::DrawnMean() const
{
    return DrawBuffer() ? DrawBufferMean(*DrawBuffer()) : 0;
}

int TTrace::MeanOffset() const
{
    // Clamped before rounding so that the result fits an int. A mean of 200 at a scale of 0.1
    // gives 20 rows.
    return Round(std::clamp<double>(1.0 * LastMean() * Scale, -FarthestPosition, FarthestPosition));
}

void TTrace::StartMarking(int x)
{
    marking = true;
    lastMarkColumn = x;
    lastMarkDirection = 0;
}

void TTrace::MarkColumnsTo(int x)
{
    marks.resize(std::max(GetMaxX(), owner.DataRight) + 1);
    x = std::clamp(x, owner.DataLeft, owner.DataRight);
    lastMarkColumn = std::clamp(lastMarkColumn, owner.DataLeft, owner.DataRight);
    if (x == lastMarkColumn)
        return;

    // The existing marks must be on the screen before any changes, since SetMark only draws the
    // difference.
    ShowMarkShare();
    const bool forward = lastMarkColumn < x;
    const int step = forward ? 1 : -1;
    const WindowDrawing drawing(owner, WindowDrawing::InnerRectangle);
    Screen().SetColor(markColor);
    Screen().SetWriteMode(graphics::WriteMode::Xor);
    // After a turn, the column where the drag stopped takes the new state too. Dragging from 10 to
    // 15 marks 11 to 15; going back to 12 clears 15, 14, 13 and 12, and leaves 11.
    if (lastMarkDirection == -step)
        SetMark(lastMarkColumn, forward);
    while (lastMarkColumn != x) {
        lastMarkColumn += step;
        SetMark(lastMarkColumn, forward);
    }
    lastMarkDirection = step;
    DrawShareText();
}

void TTrace::SetMark(int column, bool marked)
{
    // A second XOR line would undo the first, so a column that already has the wanted state is
    // left alone.
    if (marks[column] != marked)
        Screen().Line(column, markTop, column, markTop + markHeight);
    marks[column] = marked;
}

double TTrace::MarkShare() const
{
    // With a data area from 100 to 899, 200 marked columns are 25 percent.
    return 100.0 * std::ranges::count(marks, true) / (owner.DataRight - owner.DataLeft + 1);
}

void TTrace::ShowMarkShare()
{
    if (markShareShown || marks.empty())
        return;
    // Colour and rows are fixed while the marks are shown; hiding them must hit the same pixels
    // even if the trace has moved or changed colour since.
    markColor = DataColor();
    markHeight = std::max(CharCellHeight() + 2, owner.Cursor() ? CursorHeightInPixels() : 0);
    markTop = position - markHeight / 2;
    DrawMarkShare();
}

void TTrace::HideMarkShare()
{
    if (markShareShown)
        DrawMarkShare();
}

void TTrace::DrawMarkShare()
{
    const WindowDrawing drawing(owner, WindowDrawing::InnerRectangle);
    Screen().SetColor(markColor);
    Screen().SetWriteMode(graphics::WriteMode::Xor);
    for (int column = 0; column < std::ssize(marks); ++column) {
        if (marks[column])
            Screen().Line(column, markTop, column, markTop + markHeight);
    }
    DrawShareText();
    markShareShown = !markShareShown;
}

void TTrace::DrawShareText() const
{
    const std::string text = RealToStr(MarkShare(), 3, 0) + "%";
    const int width = Screen().TextWidth(text);
    const int x = owner.DataLeft + (owner.DataRight - owner.DataLeft + 1 - width) / 2;
    const int y = markTop + (markHeight - CharCellHeight()) / 2;
    Screen().SetFillColor(owner.BackgroundColor);
    Screen().Bar(x, y, x + width, y + CharCellHeight());
    Screen().OutTextXY(x, y + 1, text);
}

// Nothing is drawn here, so marks that should vanish from the screen have to be hidden first.
void TTrace::FreeMarks()
{
    marks.clear();
    markShareShown = false;
}

int TTrace::CursorHeightInPixels() const
{
    // Taking the difference from the row of 0 removes the trace's position and the calibration's
    // offset.
    return std::abs(ValueToY(0) - ValueToY(CursorHeight));
}

bool TTrace::Load(dos::TextReader& file)
{
    Name = Slice(file.ReadLine(), 0, NameLength);
    UserLabel = Slice(file.ReadLine(), 0, UserLabelLength);
    LabelOptions = static_cast<TLabelOptions>(file.ReadInteger(0, 0xFFFF));
    LabelTextSize = file.ReadInteger(0, 255);
    file.SkipLine();

    const std::string label = file.ReadLine();
    // The label line has fixed columns: the lower value from 0, the upper from 9 and the unit from
    // 18, as Store writes them.
    LowerText = Slice(label, 0, ValueLength);
    UpperText = Slice(label, ValueLength + 1, ValueLength);
    UnitText = Slice(Trim(Slice(label, 2 * (ValueLength + 1))), 0, ValueLength);
    if (!LabelValue(LowerText) || !LabelValue(UpperText))
        file.Fail();

    CursorWidth = ReadSingle(file);
    CursorHeight = ReadSingle(file);
    file.SkipLine();
    Scale = ReadSingle(file);
    if (Scale == 0)
        file.Fail();
    // Comes after the label texts and Scale have been read, because it also recomputes the label's
    // rows.
    SetPosition(ReadFraction(file, GetMaxY(), -1e6, 1e6));
    file.SkipLine();
    return file.Ok();
}

void TTrace::Store(dos::TextWriter& file) const
{
    const auto field = [](const std::string& text) { return FitToWidth(text, ValueLength); };
    const auto row = [&](int y) { return field(IntToStr(y)); };

    file.WriteLine(Name);
    file.WriteLine(UserLabel);
    file.WriteLine(IntToStr(LabelOptions) + " " + IntToStr(LabelTextSize));
    // Without a usable calibration the two fields hold rows instead of values, and NoCalibration
    // in the unit's place tells them apart.
    if (Calibrated && LabelValue(LowerText) && LabelValue(UpperText))
        file.WriteLine(field(LowerText) + " " + field(UpperText) + " " + field(UnitText));
    else
        file.WriteLine(row(LowerY) + " " + row(UpperY) + " " + std::string(NoCalibration));
    file.WriteLine(FormatScientific(CursorWidth) + " " + FormatScientific(CursorHeight));
    file.WriteLine(FormatScientific(Scale) + " " + FractionText(position, GetMaxY()));
}

} // namespace somniva
