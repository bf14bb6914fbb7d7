// A layout file from the bytes, read into the real window list on an off-screen screen with the
// tests' recording and its scorings. A layout that was read and written reads and writes the same.
#include "platform/dos/files.h"
#include "somniva/shell/layout/layout_file.h"
#include "somniva/shell/layout/window_list.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/workplace.h"

using namespace somniva;

namespace {

std::string Written(const std::string& name)
{
    fuzz::Require(WriteLayoutFile(name), "the layout is saved");
    return dos::ReadFile(name).value_or("");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Workplace();
    fuzz::ClearWindows();
    fuzz::Put("FUZZ.PAR", fuzz::Bytes(data, size));
    ReadLayoutFile("FUZZ.PAR");
    if (WindowList.Empty())
        return 0;

    const std::string once = Written("ONCE.PAR");
    fuzz::ClearWindows();
    ReadLayoutFile("ONCE.PAR");
    fuzz::Require(!WindowList.Empty(), "a saved layout reads");
    fuzz::Require(Written("TWICE.PAR") == once, "a saved layout reads as it was saved");
    fuzz::ClearWindows();
    return 0;
}
