// A horizontal strip of a signal window: what recorded signals and scored events have in common.
// Rows and columns count from the corner of the window's inner rectangle.
#pragma once

#include "platform/dos/text_file.h"
#include "somniva/display/traces/draw_array.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace somniva {

class TSignalWindow;

using TLabelOptions = std::uint16_t;
inline constexpr TLabelOptions loShowLabel = 1;
inline constexpr TLabelOptions loShowName = 2;
inline constexpr TLabelOptions loUserLabel = 4;
inline constexpr TLabelOptions loCalibBar = 8;
inline constexpr TLabelOptions loCalibValues = 16;
inline constexpr TLabelOptions loRefLines = 32;

inline constexpr int UserLabelLength = 80;

// Rows of a window's inner rectangle, both included.
struct TRowSpan {
    int Top = 0, Bottom = 0;

    bool Overlaps(const TRowSpan& other) const
    {
        return Top <= other.Bottom && other.Top <= Bottom;
    }
};

class TTrace {
public:
    TTrace(const TTrace&) = delete;
    TTrace& operator=(const TTrace&) = delete;
    // Takes the trace out of everything in its window that refers to it, ActiveTrace included.
    virtual ~TTrace();

    TSignalWindow& Owner() const { return owner; }
    bool IsActiveTrace() const;
    bool HasOptions(TLabelOptions mask) const { return (LabelOptions & mask) == mask; }

    // The row of the zero line; of an event trace, the top of its strip.
    int Position() const { return position; }
    // The label moves along and the window's list stays in order. Nothing is drawn.
    void SetPosition(int y);
    virtual void ChangeScale(float step);

    // The rows that the trace claims: its legend, and the strip of an event trace. Traces whose
    // claims overlap are in each other's way.
    virtual TRowSpan Claim() const { return {position, position}; }

    virtual int ValueToY(float value) const = 0;
    virtual float YToValue(int y) const = 0;

    // An uncalibrated trace gets both rows on its position instead.
    virtual void SetCalibrationLabel(float upper, float lower);
    // Puts a calibrated trace's label on the rows that UpperText and LowerText now stand for.
    void UpdateCalibrationLabel();

    // From the file or the event block.
    virtual void DrawData() = 0;
    // From the draw buffer when there is one, else DrawData.
    virtual void DrawAll() { DrawData(); }
    virtual void DrawLegend() = 0;
    void Erase();

    // What was last drawn; null when the trace keeps nothing.
    virtual const TDrawBuffer* DrawBuffer() const { return nullptr; }
    virtual void FreeDrawBuffer() {}
    int DrawnMean() const;
    // By how many rows the signal's mean stood above the zero line when it was last drawn.
    int MeanOffset() const;

    // Column marks: dragging to the right marks columns, dragging to the left clears them, and
    // the marked share of the page is shown as a percentage.
    void StartMarking(int x);
    void MarkColumnsTo(int x);
    void StopMarking() { marking = false; }
    bool Marking() const { return marking; }
    // In percent of the data area.
    double MarkShare() const;
    bool MarkShareShown() const { return markShareShown; }
    void ShowMarkShare();
    void HideMarkShare();
    void FreeMarks();

    // False for a trace that shows no signal or event yet; the layout file leaves it out.
    virtual bool HasSource() const = 0;
    // The trace's lines of the layout file. Load is false for lines that it cannot use.
    [[nodiscard]] virtual bool Load(dos::TextReader& file);
    virtual void Store(dos::TextWriter& file) const;

    int LabelBackColor = 0;
    int TraceColor = 7, ActiveTraceColor = 15;
    int LabelColor = 7, ActiveLabelColor = 15;
    int RefLineColor = 8;

    // Set by TEdfTrace::SetComponents. DigMin and DigMax always differ.
    bool Calibrated = false;
    std::string SignalUnit; // as the file spells it; UnitText is for showing
    double PhysMin = 0, PhysMax = 0;
    double DigMin = -32768, DigMax = 32767;
    int Divisor = 1;
    float SampleFrequency = 0;

    TLabelOptions LabelOptions = loShowLabel | loShowName | loCalibBar | loCalibValues;
    int LabelTextSize;
    int LowerY = 0, UpperY = 0;
    std::string LowerText, UpperText, UnitText;
    std::string Name;
    std::string UserLabel;

    // The measuring box, in seconds and in the trace's unit.
    float CursorWidth = 1, CursorHeight = 1;
    // Pixels per raw unit; of an event trace, the height of its strip.
    float Scale = 1;

    int CursorHeightInPixels() const;

protected:
    explicit TTrace(TSignalWindow& window);

    // Outlasts the draw buffer.
    virtual int LastMean() const { return 0; }

    int DataColor() const { return IsActiveTrace() ? ActiveTraceColor : TraceColor; }

    // Empty for a text that is no number.
    static std::optional<float> LabelValue(const std::string& text);

    // Stands for the unit in a layout file when the label's two numbers are rows.
    static constexpr std::string_view NoCalibration = "NoCalib";

private:
    // The marks are drawn by XOR, so a second call takes them away.
    void DrawMarkShare();
    void SetMark(int column, bool marked);
    void DrawShareText() const;

    TSignalWindow& owner;
    int position = 0;

    std::vector<bool> marks; // one for each screen column, or none at all
    int lastMarkColumn = 0;
    int lastMarkDirection = 0;
    bool markShareShown = false;
    bool marking = false;
    int markTop = 0, markHeight = 0, markColor = 0; // as the marks are shown
};

} // namespace somniva
