#pragma once

#include <string_view>

/// Has a new process of this program measure the figure, with an empty data folder, and with a display and a sound
/// card that are SDL's stand-ins. Throws when that process fails.
double InFreshProcess(std::string_view figure);
