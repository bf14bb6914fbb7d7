// The screen saver's settings in a CONTROL.INI from the bytes: read, written, read again; and the
// password's scramble, which must turn back.
#include "dimscrn/password_scramble.h"
#include "dimscrn/settings.h"
#include "tests/fixtures/desktop/scripted_desktop.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>

using namespace dimscrn;

namespace {

// The cast matters where char is signed: a byte such as 0xE9 would be negative there and fail both
// ranges. 0x7F is the one code above 0x1F that does not count.
bool IsPrintable(char ch)
{
    const auto code = static_cast<unsigned char>(ch);
    return (code >= 0x20 && code < 0x7F) || code >= 0x80;
}

void CheckScramble(std::string_view bytes)
{
    const std::string plain(bytes);
    std::string text = plain;
    ScramblePassword(text);
    fuzz::Require(text.size() == plain.size(), "the scramble keeps the length");
    for (std::size_t i = 0; i < text.size(); ++i)
        fuzz::Require(IsPrintable(text[i]) == IsPrintable(plain[i]),
                      "a printable character stays printable, and no other becomes one");
    UnscramblePassword(text);
    fuzz::Require(text == plain, "the scramble turns back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once, after the sandbox that Surroundings() sets up, and never destroyed.
    static fixtures::ScriptedDesktop& user = *new fixtures::ScriptedDesktop(fuzz::Surroundings());
    const std::string_view bytes = fuzz::Bytes(data, size);
    CheckScramble(bytes);

    fuzz::ClearDirectory();
    fuzz::Put("C:\\WINDOWS\\CONTROL.INI", bytes);
    const Delays delays = ReadDelays();
    const bool passwordProtected = ReadPasswordProtected();
    const std::string password = ReadPassword();
    fuzz::Require(password.size() <= MaxTextLength, "a password is never longer than typed");

    // What was read is written back unchanged, so whatever the input held, the values that the
    // readers make of it must be ones that can be stored.
    fuzz::Require(WriteSettings(user.Windows, delays, passwordProtected), "the settings are saved");
    fuzz::Require(WritePassword(user.Windows, password), "the password is saved");
    // Read only after both writes, so a password that disturbed the delays or the protection would
    // show here.
    fuzz::Require(ReadDelays() == delays, "the delays read back");
    fuzz::Require(ReadPasswordProtected() == passwordProtected, "the protection reads back");
    fuzz::Require(ReadPassword() == password, "the password reads back");
    return 0;
}
