/*
 * Adds one finished record to the table it names, through the record manager if that is present
 * and otherwise as a line of text. AddRecord picks the form, makes a missing record file on the
 * way, and hands over to InsertRecord or AppendLine, which report their own failures through the
 * caller's showError.
 */
#include "somniva/report/tables/report_table.h"

#include "platform/dos/code_page.h"
#include "platform/dos/files.h"
#include "somniva/report/tables/btrieve_call.h"
#include "somniva/report/tables/btrieve_file.h"
#include "somniva/report/tables/patient_part.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

using namespace pc::records;
using TShowError = std::function<void(const std::string&)>;

const std::string NotAdded = "Unable to add report to database";
const std::string TextTableComment =
    "; Database created by SOMNIVA for manual sleep scoring. One line for each report section.\r\n"
    ";\r\n";

// A failure needs no word: without the file the table takes its text form.
void CreateRecordFile(const std::string& name)
{
    constexpr pc::Byte LengthPrefixedString = 10;
    constexpr pc::Word PageSize = 1024;
    TBtrieveFile file(name);
    // The key spans the length byte and the 7 digits after it, hence 8 bytes from position 1.
    // Duplicates must be allowed, since a patient can have many reports.
    file.AddKeySegment({.Position = 1, // the patient number
                        .Length = 8,
                        .Flags = DuplicatesAllowed | HasExtendedType,
                        .ExtendedType = LengthPrefixedString});
    // The fixed part is the 92 bytes shared by the tables; the columns of the single table follow
    // as the variable part.
    file.Create(VariableLengthFile, TPatientPart::Size, PageSize);
}

std::string ErrorText(const TBtrieveError& error)
{
    // The "/n" are line breaks in the markup of the message box.
    std::string text = NotAdded + "/n/nRecord manager error " + IntToStr(error.Status) + ": ";
    text += Verbatim(TBtrieveErrorHandler::StatusText(error.Status));
    text += "/nOperation: ";
    text += TBtrieveErrorHandler::OperationText(error.Op);
    return text + "/nFile: " + Verbatim(dos::FromUtf8(UpperCase(error.FileName)));
}

bool InsertRecord(const std::string& name, const TTableRecord& record, const TShowError& showError)
{
    TBtrieveFile file(name, TBtrieveErrorHandler([&](const TBtrieveError& error) {
                          showError(ErrorText(error));
                          return TBtrieveAnswer::GoOn;
                      }));
    // Insert is not tried after a failed Open, whose error the handler has then already shown. The
    // destructor closes the file.
    return file.Open() && file.Insert(record.Bytes);
}

bool AppendLine(const std::string& name, const TTextRow& row, const TShowError& showError)
{
    const std::string heading = TextTableComment + row.HeaderLine();
    if (dos::AppendToFile(name, row.DataLine(), heading) == dos::Error::None)
        return true;
    showError(NotAdded);
    return false;
}

} // namespace

bool AddRecord(const std::string& databasePrefix, const TTableRecord& record,
               const TShowError& showError)
{
    const std::string name = dos::ExpandPath(databasePrefix + std::string(record.Table));
    if (RecordManagerPresent()) {
        const std::string recordFile = name + ".BTR";
        if (!FileExists(recordFile))
            CreateRecordFile(recordFile);
        // Looks again because creation may have failed silently. Once the file exists, a failed
        // insert returns false and does not turn to the text form.
        if (FileExists(recordFile))
            return InsertRecord(recordFile, record, showError);
    }
    return AppendLine(name + ".TXT", record.Text, showError);
}

} // namespace somniva
