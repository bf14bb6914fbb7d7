// Scorers looked up in a password file from the bytes, once as they stand and once as the records
// that they would be unscrambled.
#include "somniva/support/settings/scorers.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/texts.h"
#include "tests/fixtures/password_records.h"
#include "tests/fuzz/fuzz_support.h"

#include <vector>

using namespace somniva;

namespace {

constexpr std::size_t RecordSize = 22, FileSize = 26 * RecordSize, FieldSize = 10;

// The passwords that the records hold, and a few that no record should have.
std::vector<std::string> Passwords(std::string_view records)
{
    std::vector<std::string> passwords = {"", " ", "tulip", std::string(11, 'A')};
    for (std::size_t at = 0; at + RecordSize <= records.size(); at += RecordSize)
        passwords.push_back(Trim(records.substr(at, FieldSize)));
    return passwords;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Surroundings();
    PasswordFileName = "SOMNIVA.PWD";
    // A shorter file ends the program.
    const std::string_view bytes = fuzz::Bytes(data, std::min(size, FileSize));

    // The bytes as the stored file.
    if (bytes.size() == FileSize) {
        fuzz::Put(PasswordFileName, bytes);
        for (const std::string& password : {"", "tulip", "TULIP", "0123456789"})
            (void)LookupScorer(password);
    }

    // The bytes as the records that a site wrote, which are found by their passwords.
    std::string records;
    for (std::size_t at = 0; at < bytes.size() && records.size() < FileSize; at += RecordSize)
        records += fixtures::Scrambled(bytes.substr(at, RecordSize));
    fuzz::Put(PasswordFileName, fixtures::PasswordFile(records));
    const std::string plain(bytes);
    for (const std::string& password : Passwords(plain)) {
        // The last record whose password reads as the typed one, upper-cased.
        std::optional<std::string> expected;
        const std::string typed = PadRight(UpperCase(password), FieldSize);
        for (std::size_t at = 0; at < plain.size(); at += RecordSize) {
            std::string record = plain.substr(at, RecordSize);
            record.resize(RecordSize, ' ');
            if (record.substr(0, FieldSize) == typed && !Trim(typed).empty())
                expected = record.substr(FieldSize);
        }
        const auto scorer = LookupScorer(password);
        fuzz::Require(scorer.has_value() == expected.has_value(),
                      "a scorer is found when a record has the password");
        if (scorer) {
            fuzz::Require(scorer->Name == expected->substr(0, FieldSize) &&
                              scorer->Level == expected->at(FieldSize),
                          "the last record with the password gives the scorer");
        }
    }
    return 0;
}
