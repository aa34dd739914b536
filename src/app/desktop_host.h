#pragma once

#include <string>

namespace Launcher {

/// Makes the publisher's bridge, with a desktop in the place of its host, and its language selector. Both last for the
/// whole run. A video counts as watched on the next frame, and the host's pages and dialogs are short toasts.
void InstallPublisher(const std::string& channel);

}  // namespace Launcher
