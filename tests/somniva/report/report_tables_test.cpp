#include "platform/dos/files.h"
#include "platform/pc/dos_services.h"
#include "platform/pc/record_manager/record_manager.h"
#include "somniva/report/tables/btrieve_call.h"
#include "somniva/report/tables/btrieve_file.h"
#include "somniva/report/tables/patient_part.h"
#include "somniva/report/tables/report_table.h"
#include "tests/fixtures/sandbox.h"
#include "tests/somniva/report/worked_night.h"

#include <bit>

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace somniva {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using fixtures::FileBytes;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Another program's view of a record manager file.
class Database {
public:
    explicit Database(const std::string& path) { sqlite3_open(path.c_str(), &handle); }
    ~Database() { sqlite3_close(handle); }

    std::vector<std::string> Run(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr), SQLITE_OK);
        std::vector<std::string> values;
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.emplace_back(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* handle = nullptr;
};

class ReportTables : public testing::Test {
protected:
    void LoadRecordManager()
    {
        box.SetEnv("PC_RECORD_MANAGER", "1");
        pc::InstallDosServices(pc::TheMachine());
        pc::records::LoadRecordManager(pc::TheMachine());
    }

    bool Add(const TTableRecord& record, const std::string& directory = ".\\")
    {
        return AddRecord(directory, record,
                         [this](const std::string& text) { errors.push_back(text); });
    }

    fixtures::Sandbox box;
    WorkedNight night;
    std::vector<std::string> errors;
};

TEST_F(ReportTables, TextTablesGetTheirHeadingOnceAndALineForEachRecord)
{
    const std::string columns = "\r\n;\r\nHXPatNr\tM_F\tBirthDat\tName                     \t"
                                "FileName\tStrtDate\tStrtTime\tDuration\tType\tScorer    \t";
    const std::string patient = "1234560\tF\t29.02.1960\tDe Vries                 \tNIGHT01 \t"
                                "01.03.2023\t23:30:00\t3600      \t";
    const auto records = night.Records();
    for (const int i : {0, 1, 2, 0})
        ASSERT_TRUE(Add(records[i]));

    const std::string hypnogram = patient +
                                  "1    \tJones     \t01:00\t00:48\t00:44\t00:07\t00:33\t00:02\t"
                                  "00:02\t00:01\t00:24\t00:10\t00:10\t00:01\t"
                                  "2    \t1    \t0    \t1    \r\n";
    EXPECT_THAT(FileBytes("SVDBHYP.TXT"),
                AllOf(StartsWith("; Database created by SOMNIVA "),
                      EndsWith(columns +
                               "TIB\tTSP\tTST\tSOLAT\tREMLAT\tWASO\thhmm_W\thhmm_1\thhmm_2\thhmm_34"
                               "\thhmm_R\thhmm_M\tsh_2_W\tsh_34_W\tsh_R_W\tsh_M_W\r\n" +
                               hypnogram + hypnogram)));
    EXPECT_THAT(FileBytes("SVDBAPN.TXT"),
                EndsWith(columns +
                         "NrApnea \tNrObstr \tNrCentr \tNrMixed \tNrUnknwn\tNrHyp\tTtotal\tTmean\t"
                         "Tmin\tTmax\tAIrprt\tAItsp\tAItst\tAIscor\r\n" +
                         patient +
                         "5    \tJones     \t4       \t2       \t1       \t0       \t0       \t"
                         "1       \t58     \t14.4   \t10.0   \t20.5   \t4      \t5      \t5      \t"
                         "8      \r\n"));
    EXPECT_THAT(FileBytes("SVDBPML.TXT"),
                AllOf(HasSubstr(columns + "#LM\t#left\t#right\t#both\t#unknwn\t#+A\t#-A\tAIrep\t"
                                          "AItsp\tAItst\tAIscor\tW#LM\tW%\tWLMI\tW%+A\tW%-A\t1#LM"),
                      EndsWith("TIB%-A\tSeq+A%\tSeq-A%\tSeqAve\r\n" + patient +
                               "4    \tJones     \t8\t1\t1\t1\t0\t3\t2\t8\t10\t11\t12\t"
                               "1\t13\t30\t0\t100\t0\t0\t0\t0\t0\t4\t50\t10\t75\t25\t"
                               "2\t25\t12\t0\t50\t1\t13\t6\t100\t0\t7\t88\t10\t57\t29\t"
                               "8\t100\t8\t50\t38\t38\t13\t23\r\n")));
}

TEST_F(ReportTables, ThePatientTextIsTakenApart)
{
    const std::string unknown = "No patient info available";
    const struct {
        std::string text, number, name;
        char sex;
        std::string born;
    } cases[] = {
        {"x 1234560 Jan Smit m 01.02.1950  ", "1234560", "Jan Smit", 'M', "01.02.1950"},
        {"1234565Li F29-02-1996 ward 4", "1234565", "Li", 'F', "29.02.1996"},
        {"1234565 Li F 29.02.2001", "1234565", unknown, 'M', "01.01.1900"},
        {"1234565 Li F 1.02.1933", "1234565", "Li", 'F', " 1.02.1933"},
        {"1234565 Li V 03.04.05", "1234565", "Li", 'F', "03.04.05  "},
        {"1234565 Li V 16.03.24", "1234565", "Li", 'F', "16/03/1924"}, // tomorrow
        {"1234565 Li 03.04.1905", "1234565", unknown, 'M', "03.04.1905"},
        {"1234561 Li F 03.04.1905", "0000004", unknown, 'M', "01.01.1900"},
    };
    for (const auto& c : cases) {
        const TPatient patient = FillPatientPart({.Patient = c.text}).Patient;
        EXPECT_EQ(
            std::tuple(patient.PatNr, TrimRight(patient.Name), patient.Sex, patient.BirthDate),
            std::tuple(c.number, c.name, c.sex, c.born))
            << c.text;
    }
}

TEST_F(ReportTables, TabsAndLineEndsDoNotShiftColumns)
{
    night.Info.Patient = "1234560 De\tVries\r\nJr M 01.02.1950";
    night.Info.PeriodStart = 1830;
    night.Stages.SetName("A\tB");
    EXPECT_THAT(
        night.Records()[0].Text.DataLine(),
        HasSubstr("\tDe Vries  Jr             \tNIGHT01 \t02.03.2023\t00:00:30\t1770      \t"
                  "1    \tA B       \t"));
}

TEST_F(ReportTables, TheRecordManagerKeepsEachRecordsBytesUnderThePatientNumber)
{
    LoadRecordManager();
    const auto records = night.Records();
    for (const int i : {0, 1, 2, 0})
        ASSERT_TRUE(Add(records[i]));
    EXPECT_EQ(dos::FindFiles("SVDB*")->size(), 3u);

    const std::string key = "\0071234560";
    const std::string hypnogram =
        key + "F\01229.02.1960\031De Vries                 \010NIGHT01 \01201.03.2023\01023:30:00"
              "\x10\x0E\0\0\1\0\012Jones     "
              "\00501:00\00500:48\00500:44\00500:07\00500:33\00500:02"
              "\00500:02\00500:01\00500:24\00500:10\00500:10\2\0\1\0\0\0\2\0\1\0"s;
    Database hypnograms("SVDBHYP.BTR");
    EXPECT_THAT(hypnograms.Run("SELECT key FROM records"), ElementsAre(key, key));
    EXPECT_THAT(hypnograms.Run("SELECT data FROM records"), ElementsAre(hypnogram, hypnogram));

    const auto single = [](const std::string& record, int offset) {
        dos::MemoryStream field(record.substr(offset));
        return std::bit_cast<float>(field.ReadLong());
    };
    const std::string apneas = Database("SVDBAPN.BTR").Run("SELECT data FROM records").at(0);
    const std::string movements = Database("SVDBPML.BTR").Run("SELECT data FROM records").at(0);
    EXPECT_EQ(apneas.size(), 148u);
    EXPECT_EQ(single(apneas, 120), 14.375f);
    EXPECT_EQ(movements.size(), 288u);
    EXPECT_EQ(single(movements, 196 + 8), 12.0f);
    EXPECT_EQ(single(movements, 276), 37.5f);
}

TEST_F(ReportTables, ARecordThatIsNotStoredIsReported)
{
    const TTableRecord record = night.Records()[0];
    EXPECT_FALSE(Add(record, "missing\\"));

    LoadRecordManager();
    fixtures::PutFile("foreign/SVDBHYP.BTR", std::string(4096, 'x'));
    EXPECT_FALSE(Add(record, "foreign\\"));
    EXPECT_EQ(FileBytes("foreign/SVDBHYP.BTR"), std::string(4096, 'x'));

    ASSERT_TRUE(Add(record));
    Database other("SVDBHYP.BTR");
    other.Run("BEGIN IMMEDIATE");
    EXPECT_FALSE(Add(record));
    EXPECT_EQ(box.Clock.Elapsed(), 20 * 100ms);
    EXPECT_THAT(errors,
                ElementsAre("Unable to add report to database",
                            AllOf(HasSubstr("error 30"), HasSubstr("Open file")),
                            AllOf(HasSubstr("85: File in use"), HasSubstr("Insert new record"),
                                  HasSubstr("SVDBHYP.BTR"))));
}

TEST_F(ReportTables, ASecondCreatorDoesNotWipeAFileAndTheDisplayMayAskForARetry)
{
    EXPECT_FALSE(RecordManagerPresent());
    LoadRecordManager();
    ASSERT_TRUE(Add(night.Records()[0]));

    TBtrieveFile late("SVDBHYP.BTR");
    late.AddKeySegment({.Length = 8});
    EXPECT_FALSE(late.Create(0, 92, 1024));
    EXPECT_EQ(late.Status(), 59);

    Database other("SVDBHYP.BTR");
    other.Run("BEGIN EXCLUSIVE");
    TBtrieveFile patient("SVDBHYP.BTR", TBtrieveErrorHandler([&](const TBtrieveError&) {
                             other.Run("COMMIT");
                             return TBtrieveAnswer::Retry;
                         }));
    ASSERT_TRUE(patient.Open());
    EXPECT_EQ(patient.Description().RecordLength, 92);
    EXPECT_EQ(other.Run("SELECT data FROM records").size(), 1u);
}

} // namespace
} // namespace somniva
