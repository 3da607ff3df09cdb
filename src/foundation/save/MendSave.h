#pragma once

#include "foundation/save/VQJSaveData.h"

/// Brings each number and time of a tree that was read into the range that play can reach, and says whether it had
/// to change any. Play never leaves that range, so only a damaged or doctored file is changed; each change is logged.
/// A value that has to change takes the one in `before`, the save before it, where that one is in range, and
/// otherwise the nearest that is.
bool MendSave(VQJSaveData& data, const VQJSaveData* before = nullptr);
