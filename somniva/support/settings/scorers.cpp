/*
 * Finds a scorer by password: each fixed-size record of the password file is unscrambled, and its
 * first field compared with the upper-cased, padded password. InitSiteSettings must have set
 * PasswordFileName before.
 */
#include "somniva/support/settings/scorers.h"

#include "platform/dos/program.h"
#include "platform/dos/stream.h"
#include "somniva/support/program_error.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

constexpr int RecordCount = 26;
constexpr int RecordSize = 22;
constexpr int FieldSize = 10;

// Every site's file depends on these numbers.
std::string Descramble(std::string record)
{
    std::uint8_t previous = 0x5A;
    for (char& ch : record) {
        const auto stored = static_cast<std::uint8_t>(ch);
        // The shift comes from the stored byte before, not the decoded one, and the cast keeps the
        // low eight bits. A record's first shift is 90 * 5 + 59 = 509, so a stored 62 gives -447,
        // which becomes 65, 'A'.
        ch = static_cast<char>(stored - (previous * 5 + 59));
        previous = stored;
    }
    return record;
}

} // namespace

std::optional<TScorerRecord> LookupScorer(std::string_view password)
{
    // PadRight does not cut, so a password of more than ten characters matches no record.
    const std::string key = PadRight(UpperCase(password), FieldSize);
    const auto file = dos::FileStream::Open(PasswordFileName, host::OpenMode::Read);
    if (!file)
        FatalError("Cannot locate password file.");

    std::optional<TScorerRecord> scorer;
    for (int i = 0; i < RecordCount; ++i) {
        const std::string record = Descramble(file->ReadText(RecordSize));
        if (!file->Ok())
            dos::RunError(dos::Error::DiskRead);
        if (record.substr(0, FieldSize) == key)
            scorer = TScorerRecord{record.substr(FieldSize, FieldSize), record[2 * FieldSize]};
    }
    // The blank password is that of the unused records, which let nobody in.
    return Trim(key).empty() ? std::nullopt : scorer;
}

} // namespace somniva
