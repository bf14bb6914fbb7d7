/*
 * Takes the free text about a patient apart and joins the pieces with the times of the report
 * period into the fields that open a table record. The text is used up from both ends: the number
 * is sought from the front, the birth date from the back, then the sex letter is taken off and the
 * rest is the name. FillPatientPart last fits these pieces to their column widths.
 */
#include "somniva/report/tables/patient_part.h"

#include "somniva/support/patient_number.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

constexpr int PatNrLength = 7, DateLength = 10;

std::string WithDots(std::string_view date)
{
    std::string dotted = FitToWidth(date, DateLength);
    dotted[2] = dotted[5] = '.';
    return dotted;
}

// The blank in front of a day of one digit is part of the date.
std::optional<TDate> ParseBirthDate(std::string_view text)
{
    std::string date = WithDots(text);
    // Turns " 5.03.1950" into "05.03.1950" before parsing.
    if (date[0] == ' ')
        date[0] = '0';
    return TDate::Parse(date);
}

// Day, month and a year of two or four digits, with any separators.
bool IsBirthDate(std::string_view text)
{
    // Four digits from index 6 on mean a year with its century, as in 05.03.1950.
    const bool hasCentury =
        text.size() == DateLength && text.find_first_not_of("0123456789", 6) == text.npos;
    return hasCentury ? ParseBirthDate(text).has_value() : IsShortDateStr(text);
}

// A two-digit year is read as one of this century, so it may well lie in the future.
std::string NormaliseBirthDate(std::string_view text)
{
    // If the year 45 is read as 2045, the date lies ahead of the clock and is written with 1945.
    const auto date = ParseBirthDate(text);
    if (date && date->Seconds() > CurrentDateTime().Date.Seconds())
        return MakeDateStr(date->Day, date->Month, date->Year - 100);
    return WithDots(text);
}

} // namespace

TPatient ParsePatientText(std::string_view text)
{
    TPatient patient;
    std::string rest = Trim(text);
    while (!rest.empty() && !IsPatientNumber(Slice(rest, 0, PatNrLength)))
        rest.erase(0, 1);
    if (rest.empty())
        return patient;
    patient.PatNr = Slice(rest, 0, PatNrLength);
    rest.erase(0, PatNrLength);

    // Goes back from the last character, so the match that starts furthest right wins.
    int date = static_cast<int>(rest.size()) - 1;
    while (date >= 0 && !IsBirthDate(Slice(rest, date, DateLength)))
        --date;
    if (date < 0)
        return patient;
    patient.BirthDate = Slice(rest, date, DateLength);
    rest = TrimRight(Slice(rest, 0, date));

    const char sex = LastChar(UpperCase(rest));
    // Without one of these letters the name keeps its default as well.
    if (sex == 'M' || sex == 'F' || sex == 'V') {
        patient.Sex = sex == 'V' ? 'F' : sex;
        patient.Name = Trim(Slice(rest, 0, rest.size() - 1));
    }
    return patient;
}

TPatientPart FillPatientPart(const TReportInfo& info)
{
    TPatient patient = ParsePatientText(info.Patient);
    patient.Name = FitToWidth(patient.Name, 25);
    patient.BirthDate = NormaliseBirthDate(patient.BirthDate);
    const std::string files = UpperCase(info.RecordingFiles);
    const std::int64_t start = info.RecordingStart.Seconds() + info.PeriodStart;
    // Without a dot, find gives npos and substr takes the whole name.
    return {.Patient = patient,
            .FileName = FitToWidth(files.substr(0, files.find('.')), 8),
            .StrtDate = WithDots(SecondsToDateStr(start)),
            .StrtTime = SecondsToTimeStr(start),
            .Duration = static_cast<std::int32_t>(info.PeriodSeconds()),
            .Scorer = FitToWidth(info.Scorer, 10)};
}

} // namespace somniva
