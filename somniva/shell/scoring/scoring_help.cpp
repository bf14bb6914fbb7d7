/*
 * Shows the help text of a scoring mode from a fixed table. ShowScoringHelp compares the mode with
 * each row and passes a match to ShowMessage, so a mode without a row, such as ekNone, shows no
 * box and is not an error.
 */
#include "somniva/shell/scoring/scoring_help.h"

#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// One row for each mode that has help. In the texts "/n" ends a line and "/c" centres one.
// Adjacent literals are joined without anything between them, so a line break in the source adds
// none in the box, and each row of the box needs its own "/n".
constexpr struct {
    TEventKind Mode;
    // These views point at string literals, which live as long as the program, so the table owns
    // no memory and can be constexpr.
    std::string_view Title, Text;
} HelpBoxes[] = {
    {ekStages, " Help: Sleep stages",
     "Sleep staging by 30s epochs. Read R&K manual (1968)./n/n"
     "Use following keys:/n/n"
     "Stage W ='W' or '0' Stage 4 ='4'/n"
     "Stage 1 ='1'        Stage R ='R' or '5'/n"
     "Stage 2 ='2'        Stage M ='M' or '6'/n"
     "Stage 3 ='3'/n/n"
     "Set active signal marker at 1s x 75uV. Press and hold/n"
     "left mouse button to mark or unmark (move right or /n"
     "left) slow waves, thus updating slow-wave %"},
    {ekApneas, " Help: Scoring Apneas > 10s ",
     "/n/cPress and hold left mouse button to/n/n"
     "/cmark an apnea (move from beginning to end)/n"
     "/cor/n"
     "/cunmark it (move backward over complete marking)"},
    {ekLimbMovements, " Help: Scoring Leg Movements 0.5-5s ",
     "/n/cPress and hold left mouse button to/n/n"
     "/cmark a movement (move from beginning to end)/n"
     "/cor/n"
     "/cunmark it (move backward over complete marking)/n/n"
     "/cRead Sleep 16(8), 1993:748-759."},
    {ekAnnotations, " Help: Text Annotations ",
     "/cAdd a custom or standard annotation by/n"
     "/cclicking the left mouse button at the/n"
     "/cdesired position./n/n"
     "/cRemove or edit an annotation by clicking at/n"
     "/cit's position"},
    {ekMarkedPeriods, " Help: Mark periods for analysis ",
     "/n/cPress and hold left mouse button to/n/n"
     "/cmark a movement (move from beginning to end)/n"
     "/cor/n"
     "/cunmark it (move backward over complete marking)"},
};

} // namespace

void ShowScoringHelp(TEventKind mode)
{
    // The loop does not stop at a match, so two rows with the same mode would show two boxes in
    // turn. Keep one row for each mode.
    for (const auto& box : HelpBoxes) {
        if (box.Mode == mode)
            ShowMessage(box.Title, box.Text);
    }
}

} // namespace somniva
