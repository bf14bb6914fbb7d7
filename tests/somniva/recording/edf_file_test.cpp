/*
 * Checks the reading, refusing and writing of EDF files down to their bytes. Most tests start from
 * OpenPatched, which writes a small sound recording into the sandbox, overwrites some header bytes
 * and opens the result. Reading goes through one current record: ReadRecord fetches it and Samples
 * then shows a signal's part of it, with signals counted from 1. Writing has a fixed order, with
 * Create first, then a header for each signal, then the records from 0 upwards.
 */
#include "somniva/recording/edf_file.h"

#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "tests/fixtures/recording/recording_files.h"
#include "tests/fixtures/sandbox.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;
using testing::Each;
using testing::ElementsAre;

class EdfFile : public testing::Test {
protected:
    // Two signals of 4 and 2 samples in 3 records, with `text` put over the bytes at `offset`.
    std::unique_ptr<TEdfFile> OpenPatched(std::size_t offset, std::string_view text)
    {
        // A sample's value is its own number within the signal, so record 2 of signal B holds 4
        // and 5.
        const auto count = [](std::int64_t n) { return n; };
        fixtures::PutRecording("a.edf",
                               {.Signals = {{"A", 4, count}, {"B", 2, count}}, .Records = 3});
        // Replaces as many bytes as `text` has, so the fields behind it keep their places.
        PutFile("a.edf", FileBytes("a.edf").replace(offset, text.size(), text));
        return TEdfFile::Open("a.edf", &complaint);
    }

    // Offsets into the header. The date follows 8 + 80 + 80 bytes. The sample counts follow the
    // 256 bytes of the fixed part and the earlier fields of both signals, 16 + 80 + 5 * 8 + 80 =
    // 216 bytes for one.
    static constexpr int Date = 168, Duration = 244, SampleCounts = 256 + 2 * 216;
    fixtures::Sandbox sandbox;
    std::string complaint;
};

template <class T>
std::vector<T> Values(std::span<const T> span)
{
    return {span.begin(), span.end()};
}

// The bytes are spelt out field by field here, apart from the writer that the other tests share, so
// that a fault that the writer and the reader have in common cannot hide.
TEST_F(EdfFile, ReadsAFileLaidOutByHand)
{
    // The text must not be longer than the width, or the subtraction wraps round and building the
    // padding throws.
    const auto field = [](std::string_view text, std::size_t width) {
        return std::string(text) + std::string(width - text.size(), ' ');
    };
    const int rates[] = {200, 7};
    // Stays within -32768 to 32767 and differs between the signals, so a mix-up of signals or
    // places shows.
    const auto sample = [](int signal, int n) { return (n * 997 + signal * 31) % 65536 - 32768; };

    std::string bytes = field("0", 8) + field("X-1234 M 01-JAN-1950 Doe", 80) +
                        field("Startdate 29-FEB-1996 X X X", 80) + "29.02.9622.15.07" +
                        field("768", 8) + field("", 44) + field("5", 8) + field("2.5", 8) +
                        field("2", 4);
    const std::string_view labels[] = {"EEG C3", "SaO2"}, units[] = {"uV", "%"};
    const std::string_view maxima[] = {"100", "101"};
    // EDF keeps the signal headers field by field: the labels of both signals, then both
    // transducers, and so on. The calls below must therefore keep the order of the format.
    const auto each = [&](auto text, std::size_t width) {
        for (int s = 0; s < 2; ++s)
            bytes += field(text(s), width);
    };
    each([&](int s) { return labels[s]; }, 16);
    each([](int) { return "AgAgCl electrode"; }, 80);
    each([&](int s) { return units[s]; }, 8);
    each([](int) { return "-250.5"; }, 8);
    each([&](int s) { return maxima[s]; }, 8);
    each([](int) { return "-32768"; }, 8);
    each([](int) { return "32767"; }, 8);
    each([](int) { return "HP:0.3Hz"; }, 80);
    each([&](int s) { return std::to_string(rates[s]); }, 8);
    each([](int) { return ""; }, 32);
    ASSERT_EQ(bytes.size(), 768u);
    for (int record = 0; record < 5; ++record) {
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < rates[s]; ++k) {
                const int value = sample(s, record * rates[s] + k);
                // Samples are 16-bit two's complement with the low byte first.
                bytes += static_cast<char>(value & 0xFF);
                bytes += static_cast<char>((value >> 8) & 0xFF);
            }
        }
    }
    PutFile("other.edf", bytes);

    // Opened in capitals, though it was stored in small letters.
    const auto file = TEdfFile::Open("OTHER.EDF");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetCount(), 2);
    EXPECT_THAT(file->PatientId(), testing::HasSubstr("Doe"));
    EXPECT_EQ(file->StartDateTime().GetText(), "29.Feb.1996 22:15:07");
    EXPECT_EQ(file->GetRecordDuration(), 2.5);
    EXPECT_EQ(file->GetRecordCount(), 5);
    // Five records of 2.5 s make 12.5 s, of which the whole seconds count.
    EXPECT_EQ(file->TotalSeconds(), 12);

    const TEdfSignalHeader second = file->ReadItemHeader(2).value();
    EXPECT_EQ(second.SignalLabel, PadRight("SaO2", 16));
    EXPECT_EQ(Trim(second.PhysicalDimension), "%");
    EXPECT_EQ(StrToDouble(second.PhysicalMinimum), -250.5);
    EXPECT_EQ(StrToDouble(second.PhysicalMaximum), 101);
    EXPECT_EQ(StrToLong(second.DigitalMinimum), -32768);
    EXPECT_EQ(StrToLong(second.DigitalMaximum), 32767);
    EXPECT_EQ(Trim(second.Prefiltering), "HP:0.3Hz");

    // Out of order, so that a reader that merely went on from its last place would fail.
    for (const int record : {3, 4, 0, 2, 1}) {
        ASSERT_TRUE(file->ReadRecord(record));
        for (int s = 0; s < 2; ++s) {
            ASSERT_EQ(file->SamplesPerRecord(s + 1), rates[s]);
            for (int k = 0; k < rates[s]; ++k)
                ASSERT_EQ(file->Samples(s + 1)[k], sample(s, record * rates[s] + k));
        }
    }
}

TEST_F(EdfFile, UnsoundHeadersDoNotOpen)
{
    // Header size and number of signals have to agree: 512 would fit one signal, and the file has
    // two. The long entry at 184 is consistent in itself, with 256 bytes and no signals, and is
    // still refused.
    const std::pair<int, std::string_view> cases[] = {
        {0, "1"},
        {Date, "30.02.93"},
        {176, "24.00.00"},
        {184, "512"},
        {Duration, "x"},
        {Duration, "0"},
        {Duration, "-1"},
        {Duration, "1e-99"},
        {Duration, "1e99"},
        {184, "256     "
              "                                            "
              "3       1       0"},
        {252, "255"},
        {SampleCounts, "-1"},
        {SampleCounts, "x"},
    };
    // Puts back the byte that is there already, which proves that the unpatched file opens and
    // that the refusals below come from the patches.
    ASSERT_TRUE(OpenPatched(0, "0"));
    for (const auto& [offset, text] : cases)
        EXPECT_FALSE(OpenPatched(offset, text)) << offset << ": " << text;
    EXPECT_EQ(complaint, "");
    EXPECT_FALSE(TEdfFile::Open("missing.edf"));
}

TEST_F(EdfFile, AnOversizedRecordIsRefusedWithAComplaint)
{
    // 100 + 32667 samples take 65534 bytes and still fit. One more sample makes 65536, the full 64
    // kB, and is refused.
    EXPECT_TRUE(OpenPatched(SampleCounts, "100     32667"));
    EXPECT_FALSE(OpenPatched(SampleCounts, "101     32667"));
    EXPECT_EQ(complaint, "EDF format OK, but RECORDSIZE > 64kB");
}

TEST_F(EdfFile, TheStartLiesInThePastWhateverItsSeparators)
{
    // Two-digit years fall in the latest century that does not put the start in the future. The
    // turn lies between 15 and 16 March here, so 24 becomes 2024 for the one and 1924 for the
    // other.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"15.03.24", "15/03/2024"}, {"16.03.24", "16/03/1924"}, {" 1x02x93", "01/02/1993"}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(OpenPatched(Date, text)->StartDateTime().GetDateText(), date);
}

TEST_F(EdfFile, HasTheWholeRecordsThatTheFileHolds)
{
    // The header now claims 99 records and the file ends in 7 stray bytes, fewer than the 12 of a
    // record. The count comes from the three records that are really there.
    OpenPatched(236, "99");
    PutFile("a.edf", FileBytes("a.edf") + "partial");
    const auto file = TEdfFile::Open("a.edf");
    EXPECT_EQ(file->GetRecordCount(), 3);
    // Record -1 stands for none and can be asked for. Numbers outside the file fail and leave the
    // current record as it was.
    EXPECT_TRUE(file->ReadRecord(-1));
    EXPECT_EQ(file->GetCurrentRecord(), -1);
    EXPECT_TRUE(file->ReadRecord(2));
    EXPECT_FALSE(file->ReadRecord(3));
    EXPECT_FALSE(file->ReadRecord(-2));
    EXPECT_EQ(file->GetCurrentRecord(), 2);
    EXPECT_THAT(Values(file->Samples(2)), ElementsAre(4, 5));

    // Item 0 is a valid request that gives a blank header, while an item past the last signal
    // gives none.
    EXPECT_EQ(file->ReadItemHeader(0)->SignalLabel, Spaces(16));
    EXPECT_FALSE(file->ReadItemHeader(3));
    EXPECT_EQ(file->SamplesPerRecord(3), 0);
}

TEST_F(EdfFile, AReadErrorLeavesNoStaleSamplesAndDoesNotStick)
{
    const auto file = OpenPatched(0, "0");
    ASSERT_TRUE(file->ReadRecord(1));
    host::SetFileFault([](auto, auto) { return EIO; });
    EXPECT_FALSE(file->ReadRecord(2));
    // Unlike a number out of range, a failed read drops the current record and clears the samples,
    // so record 1 cannot be taken for record 2.
    EXPECT_EQ(file->GetCurrentRecord(), -1);
    EXPECT_THAT(Values(file->Samples(1)), Each(0));
    host::SetFileFault(nullptr);
    EXPECT_TRUE(file->ReadRecord(2));
}

TEST_F(EdfFile, AnOpenedRecordingCannotBeChanged)
{
    auto file = OpenPatched(0, "0");
    const std::string before = FileBytes("a.edf");
    EXPECT_FALSE(file->WriteRecord(0));
    EXPECT_FALSE(file->WriteHeader(file->Header()));
    file.reset();
    EXPECT_FALSE(TEdfFile::Create("a.edf", 1));
    EXPECT_EQ(FileBytes("a.edf"), before);
}

TEST_F(EdfFile, ANewFileIsCompleteAfterItsLastSignalAndCountsItsRecords)
{
    auto file = TEdfFile::Create("new.edf", 2);
    ASSERT_TRUE(file);
    // 768 is 256 + 2 * 256 bytes. Space for both signal headers is there from the start, filled
    // with blanks until WriteItemHeader is called.
    EXPECT_EQ(FileBytes("new.edf"), "0       " + PadRight("Patient Data", 80) +
                                        PadRight("Recording Data", 80) +
                                        "01/01/0100:00:00     768" + PadRight("Reserved", 44) +
                                        "0       1          2" + Spaces(512));
    ASSERT_TRUE(file->WriteItemHeader(1, {.SignalLabel = "A", .SamplesText = "2"}));
    // Signal 2 has no header yet, and using records before that ends the program. The check runs
    // in a child process, so `file` can go on being used here.
    EXPECT_EXIT((void)file->ReadRecord(-1), testing::ExitedWithCode(1), "");
    EXPECT_FALSE(file->WriteItemHeader(3, {}));
    ASSERT_TRUE(file->WriteItemHeader(2, {.SignalLabel = "B", .SamplesText = "1"}));

    // The buffer holds the two samples of A and then the one of B.
    std::ranges::copy(std::array{0x0102, -2, 3}, file->RecordBuffer().begin());
    // Record 0 is not written yet, and records may not leave a gap.
    EXPECT_FALSE(file->WriteRecord(1));
    EXPECT_TRUE(file->WriteRecord(0));
    EXPECT_TRUE(file->WriteRecord(1));
    // Closes the file before its bytes are looked at.
    file.reset();

    const std::string bytes = FileBytes("new.edf");
    EXPECT_EQ(bytes.substr(236, 8), "       2");
    EXPECT_EQ(bytes.substr(256, 32), PadRight("A", 16) + PadRight("B", 16));
    // A record takes 6 bytes, so this is the second one. The length is given because the text
    // contains a zero byte.
    EXPECT_EQ(bytes.substr(768 + 6), std::string("\x02\x01\xFE\xFF\x03\x00", 6));
}

} // namespace
} // namespace somniva
