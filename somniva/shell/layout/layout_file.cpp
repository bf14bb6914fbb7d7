#include "somniva/shell/layout/layout_file.h"

#include "platform/dos/file_replacement.h"
#include "platform/dos/files.h"
#include "somniva/shell/commands/filter_dialogs.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr std::string_view Signature = "Signal-windows parameter definition file.";
constexpr int HeadingLines = 8;

struct TLayout {
    TSyncSettings Sync;
    TWindowList Windows;
    bool WindowLeftOut = false;
    bool FiltersLeftOut = false; // that did not suit the sample frequency of their trace
};

bool LeftOutFilters(const TSignalWindow& window)
{
    return std::ranges::any_of(window.TraceList(), [](const auto& trace) {
        const auto* signals = dynamic_cast<const TEdfTrace*>(trace.get());
        return signals && signals->LeftOutFilters();
    });
}

void StoreHeading(dos::TextWriter& file)
{
    // A line end in the identification would shift everything behind it.
    std::string ident = Recording.Ident;
    std::ranges::replace_if(
        ident, [](unsigned char ch) { return ch < ' '; }, ' ');

    file.WriteLine("SOMNIVA");
    file.WriteLine(Signature);
    file.WriteLine("Do NOT modify anything in this file!");
    file.WriteLine();
    file.WriteLine(ident);
    file.WriteLine(Recording.StartTime.GetText());
    file.WriteLine(Recording.EndTime.GetText());
    file.WriteLine(LongToStr(Recording.Duration));
}

void StoreSyncSettings(dos::TextWriter& file)
{
    file.Write(IntToStr(SyncSettings.Mode));
    for (const TSyncEntry& entry : SyncSettings.Entries)
        file.Write(' ' + IntToStr(entry.Percent) + ' ' + IntToStr(entry.Margin));
    file.WriteLine();
}

TSyncSettings LoadSyncSettings(dos::TextReader& file)
{
    TSyncSettings sync;
    sync.Mode = static_cast<TSyncMode>(file.ReadInteger(syFree, syFractional));
    for (TSyncEntry& entry : sync.Entries) {
        const int percent = file.ReadInteger(0, 100);
        entry = TSyncEntry::Limited(percent, file.ReadInteger(0, 100));
    }
    file.SkipLine();
    return sync;
}

// The line that opens a window's section.
std::string ExtensionLine(std::string_view fileName)
{
    return '.' + UpperCase(Slice(dos::SplitPath(fileName).Extension, 1));
}

// `line` may also hold a full name from its first "." on, of which the extension counts. Among
// several files with that extension, the one that the window showed goes first.
const std::string* FileOfSection(const std::string& line, const std::string& storedName)
{
    if (IsEventFileName(line))
        return FoundFiles.Find(ManFileName);

    const std::string* first = nullptr;
    for (const std::string& name : FoundFiles) {
        if (ExtensionLine(name) != ExtensionLine(line))
            continue;
        if (EqualIgnoringCase(name, storedName))
            return &name;
        first = first ? first : &name;
    }
    return first;
}

bool LoadWindow(dos::TextReader& file, const std::string& name, TLayout& layout)
{
    auto window = OpenSignalWindow(name, WindowAreaTop());
    if (!window) {
        ShowMessage(" Error ", "Unable to create a window");
        return false;
    }
    if (!window->Load(file))
        return false;
    layout.FiltersLeftOut = layout.FiltersLeftOut || LeftOutFilters(*window);

    if (!window->TraceList().empty())
        window->ActiveTrace = window->TraceList().front().get();
    if (window->Kind() == wkAnalysis) {
        window->StartSeconds = 0;
        window->EndSeconds = std::max(Recording.Duration, 1);
    }
    layout.Windows.Insert(std::move(window));
    return true;
}

// The windows on the screen are not touched, so they still work when this fails.
std::optional<TLayout> LoadLayout(const std::string& fileName)
{
    const BusyMouse busy;
    const auto text = dos::ReadFile(fileName);
    // A number that was cut off would still read as a number.
    if (!text || !(text->ends_with('\n') || text->ends_with("\n\x1A")))
        return std::nullopt;

    dos::TextReader file(*text);
    for (int line = 0; line < HeadingLines; ++line)
        file.SkipLine();
    TLayout layout{LoadSyncSettings(file)};

    while (file.Ok() && !file.AtEnd() && !layout.Windows.Full()) {
        const std::string line = file.ReadLine();
        if (!line.starts_with('.'))
            continue;
        const std::string* name = FileOfSection(line, dos::TextReader(file).ReadLine());
        if (!name || (IsEventFileName(*name) && layout.Windows.AnalysisWindow())) {
            layout.WindowLeftOut = true;
            continue;
        }
        if (!LoadWindow(file, *name, layout))
            return std::nullopt;
    }
    return file.Ok() ? std::optional(std::move(layout)) : std::nullopt;
}

void ShowLayout(TLayout layout)
{
    const BusyMouse busy;
    WindowList.Clear();
    WindowList = std::move(layout.Windows);
    SyncSettings = layout.Sync;
    SetActiveWindow(&WindowList[0], Redraw::No);
    // The traces spread over the room of a missing window as they will shrink when it comes, or a
    // layout handed on from one unscored night to the next would be squeezed further each time.
    LayoutWindows(nullptr, layout.WindowLeftOut ? Rescale::Yes : Rescale::No);
}

} // namespace

std::string ParFileName()
{
    return ChangeExt(RecordingName(), ".PAR");
}

void ReadLayoutFile(const std::string& fileName)
{
    if (!FileExists(fileName) || !MayCloseEventWindow())
        return;
    SetScoringMode(ekNone);

    auto layout = LoadLayout(fileName);
    if (!layout)
        ShowMessage(" PAR file error ",
                    "Unable to read PAR file./n/nPossible errors are:/n - not enough memory/n"
                    " - disk read error/n - incompatible file types/n");
    else if (!layout->Windows.Empty()) {
        const bool filtersLeftOut = layout->FiltersLeftOut;
        ShowLayout(std::move(*layout));
        // Once for the whole layout, over the screen that it has made.
        if (filtersLeftOut)
            WarnOfUnsuitedFilters();
    }
}

bool WriteLayoutFile(const std::string& fileName)
{
    dos::TextWriter file;
    StoreHeading(file);
    StoreSyncSettings(file);
    for (const auto& window : WindowList) {
        file.WriteLine(ExtensionLine(window->Name));
        window->Store(file);
    }
    return dos::ReplaceFile(fileName, file.Text()) == dos::Error::None;
}

bool IsLayoutFile(const std::string& fileName)
{
    const auto file = dos::FileStream::Open(fileName, host::OpenMode::Read);
    if (!file)
        return false;
    dos::TextReader start(file->ReadText(std::min<std::int64_t>(file->Size(), 512)));
    start.SkipLine();
    return start.ReadLine() == Signature;
}

} // namespace somniva
