// A trace of the analysis window: one event of the event file, whose block it keeps open.
#pragma once

#include "somniva/display/traces/trace.h"
#include "somniva/recording/event_file.h"

#include <memory>
#include <string_view>

namespace somniva {

class TAnalysisWindow;

// By itself it draws nothing; NewEventTrace makes the five kinds that do.
class TEventTrace : public TTrace {
public:
    explicit TEventTrace(TAnalysisWindow& owner);
    // Writes the block back. The window stops using the trace for scoring and annotations.
    ~TEventTrace() override;

    // Closes the old block and opens the first event of the kind that `text` names: by the
    // scorer's name, by its whole label or by the cut label of a list. For annotations the first
    // one, whatever the text. Null when there is none.
    TEventBlock* Link(TEventKind kind, std::string_view text);
    // Takes over a block that is open in the window's event file.
    void Link(TEventBlock& open, std::string_view text);
    TEventBlock* Block() const { return block; }
    // ekNone until the trace is linked.
    TEventKind EventKind() const { return eventKind; }

    int ValueToY(float value) const override;
    float YToValue(int y) const override { return static_cast<float>(y); }
    void ChangeScale(float step) override;
    void MoveBy(int dy) { SetPosition(Position() + dy); }

    // The rows above the strip that its legend takes.
    virtual int Headroom() const { return 0; }
    // The strip, the rows above it and the name under it.
    TRowSpan Claim() const override;

    void DrawData() override;
    void DrawLegend() override;

    bool HasSource() const override { return block != nullptr; }
    // The kind and the label, which the window reads back, and then the lines of every trace.
    void Store(dos::TextWriter& file) const override;

    // The text by which the trace found its event.
    std::string EventLabel;

protected:
    // The parts of the picture that differ by kind. Colour, viewport and font are set.
    virtual void DrawBlock() const {}
    virtual void DrawCalibration() const {}
    virtual void DrawName() const {}
    virtual void DrawRefLines() const;

    int Height() const;
    int Bottom() const { return Position() + Height(); }
    // Events are spread over the data area with both its edge columns, in whole seconds.
    int ColumnCount() const;
    int WidthOf(dos::Extended seconds) const;
    int ColumnOf(dos::Extended time) const;

    // The label as the legend shows it.
    std::string ShownLabel() const;
    void DrawNameBox(const std::string& text, int textRow) const;
    void DrawLineAcross(int row) const;

private:
    TAnalysisWindow& window;
    TEventBlock* block = nullptr;
    TEventKind eventKind = ekNone;
};

} // namespace somniva
