/*
 * Lays out the result records of the hypnogram, apnea and limb movement tables. Each Add function
 * makes a TRecordBuilder, whose constructor writes the shared patient part, then adds its own
 * columns and pushes the finished record onto the caller's list. The order of the calls is the
 * layout of the record: the bytes carry no column names, so moving a call shifts the fields behind
 * it. Text and bytes usually grow together, but a column can also be written to one of them alone.
 */
#include "somniva/report/tables/result_records.h"

#include "platform/dos/stream.h"
#include "somniva/report/statistics/duration_text.h"
#include "somniva/report/tables/patient_part.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <bit>

namespace somniva {
namespace {

// The name becomes the file name of the table, and the code is stored in the "Type" column of its
// records.
struct TTableType {
    std::string_view Name;
    int TypeCode;
};

constexpr TTableType HypnogramTable{"SVDBHYP", 1}, ApneaTable{"SVDBAPN", 5},
    LimbMovementTable{"SVDBPML", 4};

// As in "07:32"; "00:00" for what did not occur.
std::string HoursAndMinutes(std::string duration)
{
    // Has to come first, as the steps below count on digits for hours and minutes.
    if (duration.starts_with('-'))
        return "00:00";
    // Drops the last character and puts the colon before the two minute digits: of six characters
    // five remain, and index 2 becomes the colon. From 100 hours on the result has six characters.
    duration.pop_back();
    duration[duration.size() - 3] = ':';
    return duration;
}

// Adds each column to the text and to the bytes at once. A `width` pads the text.
class TRecordBuilder {
public:
    TRecordBuilder(const TTableType& table, const TReportInfo& info) : table(table.Name)
    {
        // In the bytes this part takes 8 for the number, 1 for the sex, 11 for the birth date, 26
        // for the name, 9, 11 and 9 for file, date and time, 4 for the duration, 2 for the type
        // and 11 for the scorer. That makes 92, which must stay equal to TPatientPart::Size.
        const TPatientPart part = FillPatientPart(info);
        String("HXPatNr", part.Patient.PatNr);
        Text.Add("M_F", {part.Patient.Sex});
        // A bare character, without the length byte that the strings have.
        Bytes.WriteByte(part.Patient.Sex);
        String("BirthDat", part.Patient.BirthDate);
        // The column name is padded like its values, so that heading and data line up.
        String(PadRight("Name", 25), part.Patient.Name);
        String("FileName", part.FileName);
        String("StrtDate", part.StrtDate);
        String("StrtTime", part.StrtTime);
        Long("Duration", part.Duration, 10);
        Word("Type", table.TypeCode);
        String(PadRight("Scorer", 10), part.Scorer);
    }

    // The stored field has no room for 100 hours and more, and says so.
    void Time(std::string_view name, std::int64_t seconds)
    {
        const std::string time = HoursAndMinutes(DurationText(seconds));
        Text.Add(name, time);
        // Takes 6 bytes in either case, so the fields behind keep their offsets. The text column
        // still shows the full time.
        StoreString(time.size() == 5 ? time : "**:**");
    }

    void Word(std::string_view name, int value)
    {
        Text.Add(name, PadRight(IntToStr(value), 5));
        // Keeps the low 16 bits, while the text shows the whole number.
        Bytes.WriteWord(static_cast<std::uint16_t>(value));
    }

    void Long(std::string_view name, std::int32_t value, int width = 0)
    {
        Text.Add(name, PadRight(LongToStr(value), width));
        Bytes.WriteLong(value);
    }

    void Single(std::string_view name, float value, int width = 0, int decimals = 0)
    {
        // The text is rounded to the given decimals; the bytes below keep the float's own 32-bit
        // pattern, so 1.0 is written as 0x3F800000.
        Text.Add(name, PadRight(FormatFixed(value, 0, decimals), width));
        Bytes.WriteLong(std::bit_cast<std::int32_t>(value));
    }

    TTableRecord Record() const { return {table, Text, Bytes.Bytes()}; }

    // Open to the Add functions for columns that differ between the two forms.
    TTextRow Text;
    dos::MemoryStream Bytes;

private:
    void String(std::string_view name, const std::string& value)
    {
        Text.Add(name, value);
        StoreString(value);
    }

    void StoreString(std::string_view value)
    {
        // One byte holds the length, so a value may have at most 255 characters. Nothing is padded
        // here; the value must already have its column's width.
        Bytes.WriteByte(static_cast<std::uint8_t>(value.size()));
        Bytes.WriteText(value);
    }

    std::string_view table;
};

} // namespace

void AddHypnogramRecord(std::vector<TTableRecord>& records, const TReportInfo& info,
                        const TSleepTimes& times)
{
    // The bytes come to 168: 92 for the patient part, 11 times of 6 bytes and 5 words.
    TRecordBuilder row(HypnogramTable, info);
    row.Time("TIB", times.TIB);
    row.Time("TSP", times.TSP);
    row.Time("TST", times.TST);
    row.Time("SOLAT", times.SOLAT);
    row.Time("REMLAT", times.REMLAT);
    row.Time("WASO", times.WASO);
    row.Time("hhmm_W", times.StageTime[siWake]);
    row.Time("hhmm_1", times.StageTime[siStage1]);
    row.Time("hhmm_2", times.StageTime[siStage2]);
    row.Time("hhmm_34", times.StageTime[siSlowWave]);
    row.Time("hhmm_R", times.StageTime[siRem]);
    // The movement epochs are a time in the text, and a count further on in the bytes.
    row.Text.Add("hhmm_M", HoursAndMinutes(EpochsText(times.Movements)));
    row.Word("sh_2_W", times.ShiftsToW[siStage2]);
    row.Word("sh_34_W", times.ShiftsToW[siSlowWave]);
    row.Word("sh_R_W", times.ShiftsToW[siRem]);
    // Stands between the shifts from REM and those from movement, with no text column of its own.
    row.Bytes.WriteWord(static_cast<std::uint16_t>(times.Movements));
    row.Word("sh_M_W", times.MovementShiftsToW);
    records.push_back(row.Record());
}

void AddApneaRecord(std::vector<TTableRecord>& records, const TReportInfo& info,
                    const TApneaStats& stats)
{
    constexpr std::string_view KindColumns[] = {"NrObstr ", "NrCentr ", "NrMixed ", "NrUnknwn",
                                                "NrHyp"};
    constexpr int CountWidth = 8, RealWidth = 7;

    TRecordBuilder row(ApneaTable, info);
    row.Long("NrApnea ", stats.Count, CountWidth);
    // KindColumns needs a name for each entry of KindCount, in the same order.
    for (std::size_t kind = 0; kind < stats.KindCount.size(); ++kind)
        row.Long(KindColumns[kind], stats.KindCount[kind], CountWidth);
    row.Single("Ttotal", stats.TotalDuration, RealWidth);
    row.Single("Tmean", stats.MeanDuration, RealWidth, 1);
    row.Single("Tmin", stats.MinDuration, RealWidth, 1);
    row.Single("Tmax", stats.MaxDuration, RealWidth, 1);
    row.Single("AIrprt", stats.IndexReport, RealWidth);
    row.Single("AItsp", stats.IndexTSP, RealWidth);
    row.Single("AItst", stats.IndexTST, RealWidth);
    row.Single("AIscor", stats.IndexScore, RealWidth);
    records.push_back(row.Record());
}

void AddLimbMovementRecord(std::vector<TTableRecord>& records, const TReportInfo& info,
                           const TLimbMovementStats& stats)
{
    constexpr std::string_view KindColumns[] = {"#left",   "#right", "#both",
                                                "#unknwn", "#+A",    "#-A"};
    constexpr std::string_view RowNames[] = {"W", "1", "2", "SWS", "R", "TST", "TIB"};

    TRecordBuilder row(LimbMovementTable, info);
    row.Long("#LM", stats.Count);
    for (std::size_t kind = 0; kind < stats.KindCount.size(); ++kind)
        row.Long(KindColumns[kind], stats.KindCount[kind]);
    row.Single("AIrep", stats.IndexReport);
    row.Single("AItsp", stats.IndexTSP);
    row.Single("AItst", stats.IndexTST);
    row.Single("AIscor", stats.IndexScore);
    for (std::size_t i = 0; i < stats.Rows.size(); ++i) {
        // Builds names such as "SWS#LM" and "TST%+A". RowNames must follow the order of
        // stats.Rows.
        const std::string name(RowNames[i]);
        const TLmStageRow& stage = stats.Rows[i];
        row.Long(name + "#LM", stage.Count);
        row.Single(name + "%", stage.Percent);
        row.Single(name + "LMI", stage.LMI);
        row.Single(name + "%+A", stage.PlusA);
        row.Single(name + "%-A", stage.MinusA);
    }
    row.Single("Seq+A%", stats.SeqPlusAPct);
    row.Single("Seq-A%", stats.SeqMinusAPct);
    row.Single("SeqAve", stats.MeanInterval);
    records.push_back(row.Record());
}

} // namespace somniva
