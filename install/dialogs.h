// The installer's questions, and its last word.
#pragma once

#include "install/settings.h"

#include <string>

namespace install {

// The product's name with its release.
std::string ProductTitle();

// True when the user chose Install; otherwise the settings stay as they were.
bool AskInstallOptions(InstallSettings& settings);

void ShowSuccessDialog(const InstallSettings& settings);

} // namespace install
