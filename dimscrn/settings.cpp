/*
 * Keeps the saver's delays, password flag and scrambled password as text entries in one profile
 * section, and switches the saver off in the desktop's own files. The readers put a default in
 * place of an entry that is absent. The writers share one helper, which tells the user about a
 * failed write and hands the result back.
 */
#include "dimscrn/settings.h"

#include "dimscrn/password_scramble.h"
#include "platform/desktop/dialogs/message_box.h"
#include "platform/desktop/profile.h"
#include "platform/dos/real_numbers.h"

#include <sstream>

namespace dimscrn {
namespace {

using desktop::ProfileSection;

constexpr ProfileSection Saver{"CONTROL.INI", "Screen Saver.DORMIVID DPMS", true};
constexpr ProfileSection Windows{"WIN.INI", "windows"};
constexpr ProfileSection Boot{"SYSTEM.INI", "boot"};
constexpr std::string_view DelayKey = "Delay", ProtectedKey = "PWProtected",
                           PasswordKey = "Password";

bool Write(desktop::Desktop& desktop, const ProfileSection& section,
           const std::vector<desktop::ProfileEntry>& entries)
{
    if (section.Write(entries) == dos::Error::None)
        return true;
    MessageBox(desktop,
               "Unable to write " + desktop::InWindowsDirectory(section.File) +
                   ". The file has not been changed.",
               "Settings Not Saved", desktop::MessageIcon::Stop);
    return false;
}

} // namespace

Delays ReadDelays()
{
    std::istringstream words(Saver.Read(DelayKey).value_or(""));
    Delays delays;
    // The words are taken in the order WriteSettings puts them down. When they run out, `word`
    // stays empty and the member keeps its default: "5 10" gives Standby 5, Suspend 10 and Off 15.
    for (int* delay : {&delays.Standby, &delays.Suspend, &delays.Off}) {
        std::string word;
        words >> word;
        *delay = dos::LeadingNumber(word).value_or(*delay);
    }
    return delays;
}

bool ReadPasswordProtected()
{
    return dos::LeadingNumber(Saver.Read(ProtectedKey).value_or("")).value_or(0) != 0;
}

std::string ReadPassword()
{
    // The cut comes before unscrambling, so at most 39 stored characters are worked on.
    std::string password = Saver.Read(PasswordKey).value_or("").substr(0, MaxTextLength);
    UnscramblePassword(password);
    return password;
}

bool WriteSettings(desktop::Desktop& desktop, const Delays& delays, bool passwordProtected)
{
    const std::string numbers = std::to_string(delays.Standby) + ' ' +
                                std::to_string(delays.Suspend) + ' ' + std::to_string(delays.Off);
    return Write(desktop, Saver,
                 {{DelayKey, numbers}, {ProtectedKey, passwordProtected ? "1" : "0"}});
}

bool WritePassword(desktop::Desktop& desktop, std::string password)
{
    // The parameter is a copy, so the caller's password stays in plain text.
    ScramblePassword(password);
    return Write(desktop, Saver, {{PasswordKey, password}});
}

void DisableScreenSaver(desktop::Desktop& desktop)
{
    // The second write is tried even if the first fails, so the user may see two messages.
    Write(desktop, Windows, {{"ScreenSaveActive", "0"}});
    Write(desktop, Boot, {{"SCRNSAVE.EXE", "(None)"}});
}

} // namespace dimscrn
