/*
 * Decides what follows a Btrieve status: carry on, wait and repeat, or ask the error display. The
 * caller runs an operation, hands its status to HandleError and repeats the operation for as long
 * as the answer is true. The retry counter lives in the handler from one call to the next, and is
 * set back once a run of busy answers is over. The texts for statuses and operations are looked up
 * in two constant tables.
 */
#include "somniva/report/tables/btrieve_errors.h"

#include "platform/dos/program.h"
#include "platform/host/clock.h"
#include "platform/pc/record_manager/protocol.h"

#include <algorithm>
#include <span>

namespace somniva {
namespace {

using namespace pc::records;

// With the delay below, a busy file is waited for about 2 seconds before the display is asked.
constexpr int MaxRetries = 20;
constexpr host::Milliseconds RetryDelay{100};
// A status above this is neither repeated nor displayed; the caller has to notice it by itself.
constexpr int LastHandledStatus = 122;

// Text is only a view, so it has to point to something permanent, as the literals below are.
struct TCodeText {
    int Code;
    std::string_view Text;
};

// Codes may be missing, such as 13 and 31 to 35, and then get the fallback text. The search
// compares codes one by one, so the order is free, but of two entries with the same code only the
// first would be found.
constexpr TCodeText StatusTexts[] = {
    {0, "No error"},
    {1, "Invalid operation"},
    {2, "I/O error"},
    {3, "File not open"},
    {4, "Key value not found"},
    {5, "Duplicate keys not allowed"},
    {6, "Invalid key number"},
    {7, "Different key number from previous read"},
    {8, "Invalid file positioning"},
    {9, "End of file"},
    {10, "Key data may not be modified"},
    {11, "Invalid file name"},
    {12, "File not found"},
    {14, "Pre-Image file open error"},
    {15, "Pre-Image file I/O error"},
    {16, "Expansion file error"},
    {17, "Close error"},
    {18, "Disk full"},
    {19, "Unrecoverable error, File may be corrupt"},
    {20, "Record Manager not loaded"},
    {21, "Key buffer too short"},
    {22, "Data buffer too short"},
    {23, "Position block is not 128 bytes in size"},
    {24, "Page size error"},
    {25, "File creation error"},
    {26, "Number of keys is invalid"},
    {27, "Invalid key position"},
    {28, "Invalid record length"},
    {29, "Invalid key length"},
    {30, "File is not a Btrieve file"},
    {36, "/T option was not specified"},
    {37, "A transaction is already active"},
    {38, "Transaction control file I/O error"},
    {39, "No begin transaction issued"},
    {40, "Maximum number of transaction files (12) exceeded"},
    {41, "Operation not allowed"},
    {42, "Incomplete accelerated access, File may be corrupt"},
    {43, "Invalid record address"},
    {44, "Null key path"},
    {45, "Inconsistent key flags"},
    {46, "Access to file denied"},
    {47, "Maximum number of files open"},
    {48, "Invalid alternate collating sequence definition"},
    {49, "Key type error"},
    {50, "Owner is already set"},
    {51, "Invalid owner"},
    {52, "Error writing cache buffer"},
    {53, "Invalid Btrieve version"},
    {54, "Variable page error"},
    {55, "Autoincrement key error"},
    {56, "A supplemental index is damaged"},
    {57, "Expanded memory error"},
    {58, "Compression buffer too short"},
    {59, "File already exists"},
    {74, "Automatic transaction abort"},
    {78, "Deadlock detected"},
    {80, "Record has been changed"},
    {81, "File lock error"},
    {82, "File positioning lost"},
    {83, "Read outside of a transaction"},
    {84, "Record in use"},
    {85, "File in use"},
    {86, "File table is full"},
    {87, "No file handles available"},
    {88, "Incompatible file open mode"},
    {90, "Redirected device table full"},
    {91, "Server error"},
    {92, "Transaction table full"},
    {93, "Lock types are incompatible"},
    {94, "Permission error"},
    {95, "Session no longer valid"},
    {96, "Communications environment error"},
    {97, "Data message to small"},
    {98, "Internal TTS error"},
    {120, "Out of Memory"},
};

// Keyed by the operation code that is passed to BtrieveCall. Codes 16 to 18 have no entry and get
// the fallback text.
constexpr TCodeText OperationTexts[] = {
    {0, "Open file"},
    {1, "Close file"},
    {2, "Insert new record"},
    {3, "Update existing record"},
    {4, "Delete record"},
    {5, "Read record equal to key"},
    {6, "Read next record"},
    {7, "Read previous record"},
    {8, "Read record greater than key"},
    {9, "Read record greater than or equal to key"},
    {10, "Read record less than key"},
    {11, "Read record less than or equal to key"},
    {12, "Read first record"},
    {13, "Read last record"},
    {14, "Create file"},
    {15, "Get file statistics"},
    {19, "Begin transaction"},
    {20, "End transaction"},
    {21, "Abort transaction"},
    {22, "Get record position"},
    {23, "Read record by position"},
    {24, "Step to next record"},
    {25, "Unload record manager"},
    {26, "Get version number"},
    {27, "Unlock"},
    {28, "Reset record manager"},
    {29, "Set file owner"},
    {30, "Clear file owner"},
    {31, "Creating supplemental index"},
    {32, "Dropping supplemental index"},
    {33, "Step to first record"},
    {34, "Step to last record"},
    {35, "Step to previous record"},
};

// Returns a view of the table's literal or of `otherwise`, so whatever is passed for that must
// outlive the result.
std::string_view TextOf(int code, std::span<const TCodeText> texts, std::string_view otherwise)
{
    const auto found = std::ranges::find(texts, code, &TCodeText::Code);
    return found != texts.end() ? found->Text : otherwise;
}

} // namespace

// False means only that the operation is not to be repeated, not that it succeeded; the caller
// still has to look at the status.
bool TBtrieveErrorHandler::HandleError(const TBtrieveError& error)
{
    // The end of a file is a normal result of reading on, so it is not displayed. It also ends a
    // run of busy answers, as success does.
    if (error.Status == stOk || error.Status == stEndOfFile || error.Status > LastHandledStatus) {
        ResetRetries();
        return false;
    }
    const bool busy = error.Status == stRecordInUse || error.Status == stFileInUse;
    // The first 20 busy answers in a row each cost one delay and a repeat; the 21st falls through
    // to Report.
    if (busy && Retries < MaxRetries) {
        ++Retries;
        host::TheClock().Sleep(RetryDelay);
        return true;
    }
    // GoOn gives false, and the failed status stays with the caller.
    return Report(error) == TBtrieveAnswer::Retry;
}

TBtrieveAnswer TBtrieveErrorHandler::Report(const TBtrieveError& error)
{
    // An empty std::function tests as false, and calling it would throw.
    const TBtrieveAnswer answer = Display ? Display(error) : TBtrieveAnswer::GoOn;
    // Statuses that get this far are at most 122 and so fit into the single byte of a DOS exit
    // code.
    if (answer == TBtrieveAnswer::Abort)
        dos::Halt(error.Status);
    // After Retry, a file that is still busy gets another full round of 20 attempts before the
    // display is asked again.
    ResetRetries();
    return answer;
}

std::string_view TBtrieveErrorHandler::StatusText(int status)
{
    return TextOf(status, StatusTexts, "Unknown error");
}

std::string_view TBtrieveErrorHandler::OperationText(int op)
{
    return TextOf(op, OperationTexts, "Unknown operation");
}

} // namespace somniva
