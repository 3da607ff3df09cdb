#pragma once

#include "foundation/ui/NameInputManager.h"

/// The dialog that edits the channel name or the profile message.
NameInputManager& AddNameDialog(SceneObject& root, NameInputManager::MODE mode);
/// Has a button open the dialog.
void OpenWith(Button& opener, NameInputManager& dialog);
