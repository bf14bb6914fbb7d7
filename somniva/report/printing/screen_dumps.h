// A picture of the screen in a printer's language, upright or turned a quarter clockwise. Every
// pixel that is not of the background colour prints black.
#pragma once

#include "platform/graphics/canvas.h"

#include <string>

namespace somniva {

struct TDumpOptions {
    int BackColor = 0;
    bool Invert = false;
    int Copies = 1;
};

std::string DumpScreenPcl(const graphics::Image& screen, const TDumpOptions& options);
std::string DumpScreenPclRotated(const graphics::Image& screen, const TDumpOptions& options);

// PCL, between the PRESCRIBE commands that switch to it and back.
std::string DumpScreenPrescribe(const graphics::Image& screen, const TDumpOptions& options);
std::string DumpScreenPrescribeRotated(const graphics::Image& screen, const TDumpOptions& options);

std::string DumpScreenEpson(const graphics::Image& screen, const TDumpOptions& options);
std::string DumpScreenEpsonRotated(const graphics::Image& screen, const TDumpOptions& options);

} // namespace somniva
