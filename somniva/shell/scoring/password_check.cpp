/*
 * Asks for a password in a dialog and turns it into a TScorer. PasswordCheck fills the dialog from
 * the previous scorer and passes the typed text to Identify, which uses the password file when
 * there is one and a plain number otherwise. Nothing is kept here, so the caller stores the result
 * and passes it in again next time.
 */
#include "somniva/shell/scoring/password_check.h"

#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/settings/scorers.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

constexpr int MaxPasswordLength = 10;

std::optional<TScorer> Identify(const std::string& password)
{
    if (FileExists(PasswordFileName)) {
        const auto record = LookupScorer(password);
        return record ? std::optional(TScorer{Trim(record->Name), password}) : std::nullopt;
    }
    const std::string number = Trim(password);
    // IsInteger comes first so that StrToInt sees nothing but integers. 0 and 99 pass, 100 does
    // not.
    if (!IsInteger(number) || StrToInt(number) < 0 || StrToInt(number) > 99)
        return std::nullopt;
    // The name is built from the trimmed text, so " 7 " becomes Scorer_7.
    return TScorer{"Scorer_" + number, number};
}

} // namespace

std::optional<TScorer> PasswordCheck(const TScorer& last)
{
    const auto dialog = NewCentredDialog(Cells(32, 12), " Password check ");
    dialog->Add(NewStaticText(Cells(2, 3), "Your password  :"));
    const auto& line = dialog->Add(NewMaskedLine(Cells(19, 3), last.Password, MaxPasswordLength));
    dialog->Add(NewStaticText(Cells(2, 6), "Current Scorer : " + last.Name));
    auto& ok = dialog->Add(NewOkButton(Cells(5, 8)));
    dialog->Add(NewCancelButton(Cells(20, 8)));
    // For a known scorer the password is already filled in, so the dialog starts on its OK button.
    if (!last.Name.empty())
        dialog->SetCurrent(&ok);
    if (!dialog->RunUntilAccepted())
        return std::nullopt;

    const auto scorer = Identify(line.Text);
    if (!scorer)
        ShowMessage(" WARNING ", "You entered an invalid password!");
    return scorer;
}

} // namespace somniva
