#include "dimscrn/saver_app.h"
#include "platform/desktop/real/real_display.h"
#include "platform/dos/program.h"
#include "platform/pc/dpmi.h"

int main(int argc, char** argv)
{
    dos::StartProgram(argc, argv);
    const auto display = desktop::OpenRealDisplay("DIMSCRN");
    desktop::Desktop windows(*display);
    // However the program ends, the resident process then switches the display on.
    const pc::dpmi::ResidentAttachment attachment;
    dos::Halt(dimscrn::WinSaverMain(windows));
}
