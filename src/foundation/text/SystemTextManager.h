#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/text/SystemTextData.h"

/// Looks texts up by id, in the current language. An unknown id gives the empty text.
class SystemTextManager : public SceneSingleton<SystemTextManager> {
public:
    SystemTextData systemData;
    SystemTextData battleData;

    std::string GetTextData(int textID) const { return Lookup(systemData, textID); }
    std::string GetBattleTextData(int textID) const { return Lookup(battleData, textID); }

private:
    static std::string Lookup(const SystemTextData& table, int textID) {
        const SystemText* entry = table.Find(textID);
        return entry ? entry->GetText() : "";
    }
};
