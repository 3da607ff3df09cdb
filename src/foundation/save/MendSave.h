#pragma once

#include "foundation/save/VQJSaveData.h"

/// Brings each number and time of a tree that was read into the range that play can reach, and says whether it had
/// to change any. Play never leaves that range, so only a damaged or doctored file is changed; each change is logged.
bool MendSave(VQJSaveData& data);
