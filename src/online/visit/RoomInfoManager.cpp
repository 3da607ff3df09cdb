/*
 * Makes each notice from the template under `rootArea`, with `namelessText` in place of an empty
 * name, and leaves its removal to the notice.
 */
#include "online/visit/RoomInfoManager.h"

#include "online/api/Replies.h"
#include "online/visit/RoomInfoText.h"

void RoomInfoManager::Announce(std::string_view name, bool isExit) {
    const std::string shown = name.empty() ? namelessText.GetText() : replies::ShownName(name);
    textTemplate.Instantiate(*rootArea).Get<RoomInfoText>()->Show(shown, isExit);
}
