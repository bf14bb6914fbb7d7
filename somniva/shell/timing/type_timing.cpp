/*
 * Lets the user type a new start and end over the active window's time bar and hands the result to
 * SetDisplayedPeriod. TypeTiming starts AskPeriod, which puts up two fields and asks them in turn;
 * each field takes keys until its text converts to a time within its limits. Between these
 * functions times are whole seconds after Recording.StartTime, and only TypeTiming turns them into
 * the window's own time. Esc in either field gives an empty optional, which travels up and leaves
 * the displayed period alone.
 */
#include "somniva/shell/timing/type_timing.h"

#include "somniva/shell/layout/window_list.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/displayed_period.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

#include <algorithm>

namespace somniva {
namespace {

// A line in the time bar. Its times are seconds after the start of the recording.
class TTimeField {
public:
    TTimeField(TPoint at, std::int64_t time) : line(NewDateTimeLine(at, ""))
    {
        ++line->Inset.Y;
        // Must come before Show, which draws over the background.
        line->SaveBackground();
        Show(time);
    }

    void Show(std::int64_t time)
    {
        TDateTime moment = Recording.StartTime;
        moment.AddSeconds(time);
        shown = moment.GetText();
        line->SetText(shown);
        line->Draw();
    }

    // Until the user has typed a time within the limits; nothing after Esc.
    std::optional<std::int64_t> Ask(std::int64_t earliest, std::int64_t latest)
    {
        line->SetState(sfFocused, true);
        while (Edit()) {
            const auto time = Typed();
            if (time && time >= earliest && time <= latest) {
                line->SetState(sfFocused, false);
                Show(*time);
                return time;
            }
            if (time)
                ShowMessage(" Timing error ",
                            "Sorry, cannot set requested time/n/cPlease try again.");
            else
                ShowMessage(" Date/Time format error ",
                            "Wrong format in typed time!/n/nFormat : DD.mon.YYYY HH:MM:SS/n");
            // Back to the last text that Show made, so the user does not go on from the rejected
            // one.
            line->SetText(shown);
        }
        return std::nullopt;
    }

private:
    bool Edit()
    {
        TInputEvent event;
        while (!event.IsKey(kbTab) && !event.IsKey(kbEsc))
            line->HandleEvent(event);
        return event.IsKey(kbTab);
    }

    std::optional<std::int64_t> Typed() const
    {
        std::string date, time;
        if (!IsDateTimeStr(line->Text) || !SplitDateTimeStr(line->Text, date, time))
            return std::nullopt;
        // Negative for a moment before the recording, which the limits in Ask then refuse. With a
        // start at 22:00:00, 01:30:00 on the next day gives 12600.
        return DateStrToSeconds(date) + TimeStrToSeconds(time) - Recording.StartTime.Seconds();
    }

    std::unique_ptr<TDlgDateTimeLine> line;
    std::string shown;
};

struct TPeriod {
    std::int64_t Start, End;
};

std::optional<TPeriod> AskPeriod(const TSignalWindow& window)
{
    const int row = window.Inner.Y2 + 1;
    const std::int64_t shownStart = Round(window.StartSeconds - window.TimeOf(Recording.StartTime));
    TTimeField startField({window.X1 + 1, row}, shownStart);
    TTimeField endField({window.X2 - TDlgDateTimeLine::Length * CharCellWidth() - 2, row},
                        shownStart + Round(window.Span()));

    // The last second is no valid start, so that an end of at least start + 1 still fits.
    const auto start = startField.Ask(0, Recording.Duration - 1);
    if (!start)
        return std::nullopt;
    // Proposes the old length, cut off at the end of the recording: with 30 seconds shown, a start
    // of 28790 and a duration of 28800, the proposal is 28800 and not 28820.
    endField.Show(std::min<std::int64_t>(*start + Round(window.Span()), Recording.Duration));
    const auto end = endField.Ask(*start + 1, Recording.Duration);
    return end ? std::optional(TPeriod{*start, *end}) : std::nullopt;
}

} // namespace

void TypeTiming()
{
    if (const auto period = ActiveWindow ? AskPeriod(*ActiveWindow) : std::nullopt)
        SetDisplayedPeriod(ActiveWindow->TimeOf(Recording.StartTime) + period->Start,
                           period->End - period->Start);
}

} // namespace somniva
