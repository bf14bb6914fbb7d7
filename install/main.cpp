/*
 * Prepares the DOS program, runs the installer and ends with its exit code.
 */
#include "install/install_app.h"
#include "platform/dos/program.h"

int main(int argc, char** argv)
{
    dos::StartProgram(argc, argv);
    dos::Halt(install::InstallerMain());
}
