#pragma once

#include "content/kit/Window.h"
#include "foundation/ui/ModalBaseManager.h"

/// Makes the window a dialog that code opens. Its close button, if it has one, closes it.
ModalBaseManager& AddModal(const kit::Window& window);
/// The same for a dialog that must be answered: closing it gives that answer.
ModalBaseManager& AddModal(const kit::Window& window, Button& answer);

/// The scene's message window, over every other dialog. It also tells of troubles with the save.
void AddMessageWindow(SceneObject& root);
