#include "somniva/display/traces/event_trace_kinds.h"

#include "somniva/display/windows/analysis_window.h"

namespace somniva {
namespace {

using graphics::LineStyle;

constexpr TLabelOptions StripOptions =
    loShowLabel | loShowName | loCalibBar | loCalibValues | loRefLines;

// What the trace's block holds of the displayed period.
template <typename Block>
std::span<const typename Block::Item> ItemsOnPage(const TEventTrace& trace)
{
    const Block* block = trace.Block()->As<Block>();
    if (!block)
        return {};
    return block->InRange(trace.Owner().StartSeconds, trace.Owner().EndSeconds);
}

class THypnogramTrace : public TEventTrace {
public:
    explicit THypnogramTrace(TAnalysisWindow& window) : TEventTrace(window)
    {
        LabelOptions = StripOptions;
        ChangeScale(GetMaxY() / 30);
    }

private:
    // A stage that only a foreign file can hold is drawn as not scored.
    int RowOf(TSleepStage stage) const
    {
        const std::size_t index = HypnogramOrder.find(stage);
        const int level = index == HypnogramOrder.npos ? 0 : HypnogramLevels[index];
        return Position() + ValueToY(level / 18.0f * Scale);
    }

    void DrawBlock() const override
    {
        const TStageBlock* stages = Block()->As<TStageBlock>();
        if (!stages)
            return;
        // A window that follows an earlier file can show a time before the event file's start.
        const auto epochOf = [](int second) {
            return (second < 0 ? second - EpochSeconds + 1 : second) / EpochSeconds;
        };
        const int first = epochOf(Trunc(Owner().StartSeconds));
        const int end = epochOf(Trunc(Owner().EndSeconds) - 1) + 1;
        const auto columnOf = [&](int epoch) {
            return Owner().DataLeft +
                   Round(Extended(epoch - first) * ColumnCount() / (end - first));
        };

        graphics::Canvas& screen = Screen();
        const int from = std::max(first, 0);
        screen.MoveTo(columnOf(from), RowOf(stages->StageOf(from)));
        const int last = std::min(end, stages->EpochCount());
        for (int epoch = from; epoch < last;) {
            const TSleepStage stage = stages->StageOf(epoch);
            screen.LineTo(columnOf(epoch), RowOf(stage));
            while (epoch < last && stages->StageOf(epoch) == stage)
                ++epoch;
            if (stage == 'R')
                screen.SetLineStyle(LineStyle::Solid, graphics::Thickness::Thick);
            screen.LineTo(columnOf(epoch), RowOf(stage));
            screen.SetLineStyle(LineStyle::Solid);
        }
    }

    void DrawCalibration() const override
    {
        if (HasOptions(loCalibBar)) {
            Screen().Bar(1, Position(), 5, Bottom());
            Screen().Line(3, Position(), 3, Bottom());
        }
        if (!HasOptions(loCalibValues))
            return;
        for (const char stage : HypnogramOrder) {
            Screen().Line(1, RowOf(stage), 5, RowOf(stage));
            if (7 * CharCellHeight() < Scale)
                Screen().OutTextXY(7, RowOf(stage) - 2 - CharCellHeight(), {&stage, 1});
        }
    }

    void DrawName() const override
    {
        const std::string label =
            HasOptions(loUserLabel) ? ShownLabel() : ScorerOfLabel(EventLabel);
        DrawNameBox("HYP: " + label, Bottom());
    }
};

// Apneas and limb movements: a stroke from the middle line, as long as the event lasts.
struct TStroke {
    bool Up, Down;
    LineStyle Style;
};

struct TStrokeLook {
    std::string_view Prefix, UpperText, LowerText;
    Extended SecondsAtEdge;
    std::vector<TStroke> Strokes; // by the item's kind
};

constexpr TStroke SolidUp{true, false, LineStyle::Solid}, DottedUp{true, false, LineStyle::Dotted};
constexpr TStroke SolidDown{false, true, LineStyle::Solid};
constexpr TStroke DottedDown{false, true, LineStyle::Dotted};
constexpr TStroke SolidBoth{true, true, LineStyle::Solid};
constexpr TStroke DottedBoth{true, true, LineStyle::Dotted};

const TStrokeLook ApneaLook{
    "Apnea: ",
    "10 sec Central",
    "10 sec Obstructive",
    10,
    {SolidDown, SolidUp, SolidBoth, DottedBoth, DottedDown},
};
const TStrokeLook LimbMovementLook{
    "LM: ",
    "1 sec +Arousal",
    "1 sec -Arousal",
    1,
    {SolidDown, SolidUp, SolidBoth, DottedBoth, DottedUp, DottedDown},
};

template <typename ItemBlock, const TStrokeLook& Look>
class TStrokeTrace : public TEventTrace {
public:
    explicit TStrokeTrace(TAnalysisWindow& window) : TEventTrace(window)
    {
        LabelOptions = StripOptions;
        ChangeScale(GetMaxY() / 30);
    }

    int Headroom() const override
    {
        const ScopedSettings settings;
        Screen().SetTextStyle(graphics::Font::Small, LabelTextSize);
        return CharCellHeight() + 2;
    }

private:
    void DrawBlock() const override
    {
        const int half = Height() / 2;
        const int middle = Position() + half;
        DrawLineAcross(middle);
        for (const auto& item : ItemsOnPage<ItemBlock>(*this)) {
            if (item.Kind >= Look.Strokes.size())
                continue;
            const TStroke stroke = Look.Strokes[item.Kind];
            const int x = ColumnOf(item.Time());
            const int length = Round(item.Duration() / Look.SecondsAtEdge * half);
            Screen().SetLineStyle(stroke.Style);
            if (stroke.Up)
                Screen().Line(x, middle, x, middle - length);
            if (stroke.Down)
                Screen().Line(x, middle, x, middle + length);
        }
    }

    void DrawCalibration() const override
    {
        graphics::Canvas& screen = Screen();
        const int height = CharCellHeight();
        screen.Bar(3, Position() - height - 2, screen.TextWidth(Look.UpperText) + 3, Position());
        screen.OutTextXY(4, Position() - height - 2, Look.UpperText);
        screen.Bar(3, Bottom() - height, screen.TextWidth(Look.LowerText) + 3, Bottom() + 2);
        screen.OutTextXY(4, Bottom() - height - 2, Look.LowerText);
    }

    void DrawName() const override
    {
        DrawNameBox(std::string(Look.Prefix) + ShownLabel(), Bottom());
    }
};

using TApneaTrace = TStrokeTrace<TApneaBlock, ApneaLook>;
using TLimbMovementTrace = TStrokeTrace<TLimbMovementBlock, LimbMovementLook>;

class TAnnotationTrace : public TEventTrace {
public:
    explicit TAnnotationTrace(TAnalysisWindow& window) : TEventTrace(window)
    {
        LabelOptions = loShowLabel | loShowName | loRefLines;
        Scale = 4;
    }

private:
    void DrawBlock() const override
    {
        for (const TAnnotationItem& item : ItemsOnPage<TAnnotationBlock>(*this))
            Screen().Line(ColumnOf(item.Time()), Bottom(), ColumnOf(item.Time()), Position());
    }

    void DrawName() const override { DrawNameBox("Annotations:", Bottom() + 1); }
    void DrawRefLines() const override {}
};

class TMarkedPeriodTrace : public TEventTrace {
public:
    explicit TMarkedPeriodTrace(TAnalysisWindow& window) : TEventTrace(window)
    {
        LabelOptions = StripOptions;
        ChangeScale(GetMaxY() / 60);
    }

private:
    void DrawBlock() const override
    {
        Screen().SetFillColor(DataColor());
        DrawLineAcross(Bottom());
        for (const TMarkedPeriodItem& item : ItemsOnPage<TMarkedPeriodBlock>(*this)) {
            const int x = ColumnOf(item.Time());
            Screen().Bar(x, Position(), x + WidthOf(item.Duration()), Bottom());
        }
    }

    void DrawName() const override { DrawNameBox("Marked periods: " + ShownLabel(), Bottom()); }
    void DrawRefLines() const override { DrawLineAcross(Position()); }
};

} // namespace

std::unique_ptr<TEventTrace> NewEventTrace(TAnalysisWindow& window, TEventKind kind)
{
    switch (kind) {
    case ekStages: return std::make_unique<THypnogramTrace>(window);
    case ekApneas: return std::make_unique<TApneaTrace>(window);
    case ekLimbMovements: return std::make_unique<TLimbMovementTrace>(window);
    case ekAnnotations: return std::make_unique<TAnnotationTrace>(window);
    case ekMarkedPeriods: return std::make_unique<TMarkedPeriodTrace>(window);
    default: return nullptr;
    }
}

} // namespace somniva
