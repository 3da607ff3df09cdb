#pragma once

#include "platform/scripting/ActionList.h"
#include "platform/services/Log.h"

/// The scripted action that writes a line to the debug log: a development aid.
class VQJTestAction : public ScriptAction {
public:
    std::string message;

    bool InstantExecute(Ref<SceneObject>, Actions, int) override {
        Log::Debug("{}", message);
        return true;
    }
};
