#pragma once

#include "career/battle/BattleMessage.h"
#include "platform/scripting/ActionList.h"

/// The scripted action that shows a speech bubble's default text, if it has one, or hides the bubble.
class VQJBattleMessage : public ScriptAction {
public:
    Ref<BattleMessage> message;
    bool isShow = true;

    bool InstantExecute(Ref<SceneObject>, Actions, int) override {
        if (!isShow) {
            message->Hide();
        } else if (!message->defaultText.empty()) {
            message->ShowText();
        }
        return true;
    }
};
