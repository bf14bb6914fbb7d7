/*
 * Collects the samples of a page into blocks, averages their power spectra and draws the weighted
 * amplitudes as a curve in a box. Feed fills the blocks, Finish turns them into amplitudes, and
 * Draw places the box and clips its parts. The curve's height depends on attenuator, which
 * SetScale derives from the calibration and the box's size at that moment, so a changed BoxY or
 * BoxHeight takes effect on the scale only with the next SetScale.
 */
#include "somniva/display/traces/spectrum_view.h"

#include "somniva/display/layout_numbers.h"
#include "somniva/display/traces/edf_trace.h"
#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <cmath>
#include <numeric>

namespace somniva {
namespace {

constexpr std::string_view PerRootHertz = "/\xFBHz";
constexpr int LargestTextSize = 10;

// The box's place and size in the layout file, as fractions of the screen. A box is pushed off the
// window's corner when the window is the smaller of the two.
struct TBoxRange {
    dos::Extended Lowest, Highest;
};
constexpr TBoxRange BoxXRange{-10, 10}, BoxWidthRange{0, 10}, BoxYRange{-100, 100},
    BoxHeightRange{0, 100};

// A value's digits in at most `width` characters, and the letter of its power of 1000.
std::pair<std::string, char> Engineering(double value, int width)
{
    char prefix = ' ';
    double factor = 1;
    const double mantissa = EngScale(value, prefix, factor);
    return {Trim(SingleToShortStr(static_cast<float>(mantissa), width)), prefix};
}

// The end of the axis, which a text of four characters cannot sensibly take beyond 9999.
std::optional<Extended> AxisEnd(const std::string& text)
{
    const auto value = dos::ParseReal(Trim(text));
    // A NaN fails both comparisons and is refused like a text that is no number. Zero passes, and
    // DrawAxis then leaves out the ticks.
    return value && *value >= 0 && *value <= 9999 ? value : std::nullopt;
}

} // namespace

// BoxHeight copies BoxY, which works because BoxY is declared before it: members are initialized
// in the order of declaration.
TSpectrumView::TSpectrumView(TEdfTrace& trace)
    : BoxWidth(15 * CharCellWidth()), BoxY(4 * CharCellHeight()), BoxHeight(BoxY), owner(trace)
{
}

void TSpectrumView::Reset()
{
    power.SpectrumClear();
    // The old samples may stay in the block, as nothing reads beyond fill.
    fill = 0;
}

void TSpectrumView::Feed(std::span<const std::int16_t> samples)
{
    if (!spectrumOn || samples.empty())
        return;
    const Extended sum = std::accumulate(samples.begin(), samples.end(), 0);
    // Each call's samples lose their own mean, so a constant offset does not swamp the lowest
    // bins: 100, 102 and 104 enter the block as -2, 0 and 2. A block that is not full yet is
    // continued by the next call.
    const int mean = Round(sum / samples.size());
    for (const int sample : samples) {
        block[fill++] = static_cast<float>(sample - mean);
        if (fill == block.size()) {
            power.SpectrumAdd(block);
            fill = 0;
        }
    }
}

std::vector<float> TSpectrumView::Finish() const
{
    // On copies, so that an interrupted page can go on afterwards.
    TPowerSpectrum total = power;
    if (fill > 0) {
        auto last = block;
        const auto padding = last.begin() + fill;
        // The rest of the block gets the mean of the samples before it, which avoids the step that
        // zeros could add. Feed empties a full block at once, so fill is below the block size
        // here, and the test above keeps the division from zero.
        std::fill(padding, last.end(), std::accumulate(last.begin(), padding, 0.0f) / fill);
        total.SpectrumAdd(last);
    }
    if (total.BlockCount() == 0)
        return {};

    std::vector<float> bins = total.SpectrumScale();
    for (std::size_t k = 0; k < bins.size(); ++k) {
        // 1 in the middle of the axis. Bin 0 counts as 1/200 of the distance between bins.
        const double weight = k == 0 ? 1.0 / 12800 : k / 64.0;
        // With exponent 2, bin 32 has weight 0.5, so its power is quartered and its amplitude
        // halved. A large exponent of either sign can make the weight infinite. The test for a
        // positive bin prevents zero times infinity, and the cap below keeps the result finite.
        const double amplitude =
            bins[k] > 0 ? std::sqrt(bins[k] * std::pow(weight, WeightExponent)) : 0;
        bins[k] = static_cast<float>(std::min<double>(amplitude, LargestSingle));
    }
    return bins;
}

void TSpectrumView::Draw()
{
    const std::vector<float> amplitudes = spectrumOn ? Finish() : std::vector<float>();
    if (amplitudes.empty())
        return;

    TSignalWindow& window = owner.Owner();
    const TRect& inner = window.Inner;
    // Moves the box back inside the right and lower edges, and keeps the new place for Store as
    // well. A box wider than the window gets a negative BoxX: 400 columns in a room of 300 give
    // -100.
    BoxX = std::min(BoxX, inner.X2 - inner.X1 - BoxWidth);
    BoxY = std::min(BoxY, inner.Y2 - inner.Y1 - BoxHeight);

    // A box that is larger than the window is cut by it, so the viewport cannot be the box itself.
    const TRect box = TRect{0, 0, BoxWidth, BoxHeight}.Moved(inner.X1 + BoxX, inner.Y1 + BoxY);
    // The answer is the area's corner as seen from the new viewport, negative where the window
    // cuts the area: a left edge at 30 in a window that starts at 50 gives -20. Everything drawn
    // afterwards has to start from it.
    const auto clipTo = [&](const TRect& area) {
        const TRect visible = Intersection(area, inner);
        Screen().SetViewport({visible.X1, visible.Y1, visible.X2, visible.Y2});
        return TPoint{area.X1 - visible.X1, area.Y1 - visible.Y1};
    };

    const WindowDrawing drawing(window, WindowDrawing::WholeScreen);
    const TPoint corner = clipTo(box);
    Screen().SetFillColor(BackColor);
    Screen().Bar(0, 0, BoxWidth, BoxHeight);
    Screen().SetColor(window.Active ? ActiveLineColor : LineColor);
    DrawTexts(corner);
    DrawAxis(corner);

    const int side = CharCellWidth(), rim = 3 * CharCellHeight() / 2;
    // The texts and the axis need the viewport of the whole box, so it is narrowed only now, to
    // keep the curve off the rims.
    const TPoint plot = clipTo({box.X1 + side, box.Y1 + rim, box.X2 - side, box.Y2 - rim});
    DrawSingleArray(amplitudes, plot.X, plot.X + BoxWidth - 2 * side,
                    plot.Y + BoxHeight - 3 * CharCellHeight(), attenuator);
}

void TSpectrumView::DrawTexts(graphics::Point corner) const
{
    const ScopedSettings settings;
    graphics::Canvas& screen = Screen();
    const int normalHeight = CharCellHeight();
    int size = 0;
    // Looks for the first size whose cells are taller than those of the current font, up to
    // LargestTextSize.
    do
        screen.SetTextStyle(graphics::Font::Small, ++size);
    while (CharCellHeight() <= normalHeight && size < LargestTextSize);

    if (owner.Calibrated) {
        const auto [digits, prefix] = Engineering(calScale, 5);
        std::string name = "  " + Trim(owner.Name) + "  ";
        const std::string value =
            digits + prefix + Trim(owner.UnitText) + std::string(PerRootHertz);
        // Shrinks the text until name and value fit in the box, though not below size 2; the axis
        // text further down uses the resulting size too. The spaces added next push the value to
        // the right edge.
        while (size > 2 && screen.TextWidth(name + value) > BoxWidth - 2 * CharCellWidth())
            screen.SetTextStyle(graphics::Font::Small, --size);
        while (screen.TextWidth(name + value + " ") < BoxWidth - CharCellWidth())
            name += ' ';
        screen.OutTextXY(corner.X, corner.Y - 1, name + value);
    }
    screen.OutTextXY(corner.X + CharCellWidth() - 2, corner.Y + BoxHeight - CharCellHeight() - 2,
                     "0-" + freqText + " " + freqUnit);
}

void TSpectrumView::DrawAxis(graphics::Point corner) const
{
    const ScopedSettings settings;
    const int left = corner.X + CharCellWidth(), length = BoxWidth - 2 * CharCellWidth();
    const int rim = 3 * CharCellHeight() / 2;
    const int row = corner.Y + BoxHeight - rim;
    Screen().Line(left, row, left + length, row);

    // The ticks count in the unit shown, prefix included, because freqText holds only the digits.
    // With an end of 30 on 120 pixels, the tick for 5 lies 20 pixels from the left, and multiples
    // of ten get longer ticks. An end of 0 skips the loop and with it the division.
    const Extended end = AxisEnd(freqText).value_or(0);
    for (int frequency = 0; end > 0 && frequency <= end; frequency += 5) {
        const int x = left + Round(frequency / end * length);
        const int reach = frequency % 10 == 0 ? 2 : 1;
        Screen().Line(x, row - reach, x, row + reach);
    }

    if (owner.Calibrated) {
        Screen().SetLineStyle(graphics::LineStyle::Dotted);
        Screen().Line(left, corner.Y + rim, left + length, corner.Y + rim);
    }
}

float TSpectrumView::GetScale() const
{
    return owner.Calibrated ? calScale : attenuator;
}

void TSpectrumView::SetScale(float value)
{
    if (!owner.Calibrated) {
        attenuator = value;
        return;
    }
    const TRect& inner = owner.Owner().Inner;
    // When the box reaches below the window, the scale is fitted to the part that can be seen.
    const int room = inner.Y2 - inner.Y1 - BoxY;
    const int height = room > 0 ? std::min(BoxHeight, room) : BoxHeight;
    // An amplitude has no sign, whatever the signal's polarity.
    const double raw = std::abs(static_cast<double>(owner.PhysToRaw(value)) - owner.PhysToRaw(0));
    // An amplitude that spans 200 raw units in 100 rows gives an attenuator of 0.5. One that spans
    // none cannot be scaled, so the box falls back to one pixel per raw unit and calScale becomes
    // the amplitude that its height then stands for.
    calScale = raw > 0 ? value : std::abs(owner.RawToPhys(height) - owner.RawToPhys(0));
    attenuator = raw > 0 ? static_cast<float>(height / raw) : 1;
}

void TSpectrumView::SetFrequency(float frequency)
{
    const auto [digits, prefix] = Engineering(frequency, 4);
    freqText = Slice(digits, 0, 4);
    freqUnit = prefix + std::string("Hz");
}

bool TSpectrumView::Load(dos::TextReader& file)
{
    BoxX = ReadFraction(file, GetMaxX(), BoxXRange.Lowest, BoxXRange.Highest);
    BoxWidth = ReadFraction(file, GetMaxX(), BoxWidthRange.Lowest, BoxWidthRange.Highest);
    BoxY = ReadFraction(file, GetMaxY(), BoxYRange.Lowest, BoxYRange.Highest);
    BoxHeight = ReadFraction(file, GetMaxY(), BoxHeightRange.Lowest, BoxHeightRange.Highest);
    spectrumOn = file.ReadInteger(0, 1) == 1;
    WeightExponent = file.ReadInteger(-32768, 32767);
    file.SkipLine();

    // The axis is that of the trace's present signals, not of those that the layout was made for.
    if (!AxisEnd(Slice(file.ReadLine(), 0, 4)))
        file.Fail();
    file.SkipLine();

    // Has to follow the box's numbers, because SetScale computes the attenuator from BoxY and
    // BoxHeight.
    SetScale(ReadSingle(file));
    file.SkipLine();
    return file.Ok();
}

void TSpectrumView::Store(dos::TextWriter& file) const
{
    // A window that grew much may have taken its box beyond what the file can hold.
    const auto text = [](int pixels, int extent, TBoxRange range) {
        return FractionText(pixels, extent, range.Lowest, range.Highest);
    };
    // Load takes these lines by their order, so a change here needs the same change there.
    file.WriteLine(
        text(BoxX, GetMaxX(), BoxXRange) + " " + text(BoxWidth, GetMaxX(), BoxWidthRange) + " " +
        text(BoxY, GetMaxY(), BoxYRange) + " " + text(BoxHeight, GetMaxY(), BoxHeightRange));
    file.WriteLine(spectrumOn ? "1" : "0");
    file.WriteLine(IntToStr(WeightExponent));
    file.WriteLine(freqText);
    file.WriteLine(freqUnit);
    file.WriteLine(FormatScientific(calScale));
}

} // namespace somniva
