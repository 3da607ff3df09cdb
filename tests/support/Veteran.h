#pragma once

#include "foundation/save/VQJSaveData.h"
#include "support/Player.h"

/// How a returning player differs from a new one. The fields are the save's own.
struct VeteranSave {
    static constexpr int tutorialDone = 15;

    std::optional<std::string> channelName;
    double money = 0;
    int premiumMoney = 0;
    double view = 0;
    double currentStage = 0;
    int currentRank = PlayerSaveData::lowestRank;
    int battleTicket = 0;
    int skinID = PlayerSaveData::defaultSkin;
    int tutorialProgress = tutorialDone;
    /// For everything else. It runs last, with the game's clock at hand.
    std::function<void(VQJSaveData&)> edit;
};

/// Somebody who left the game just now, with the tutorial done, ads answered and today's bonus claimed, at the title.
Player VeteranAtTitle(VeteranSave save = {}, PlayerOptions options = {});
/// The same, having pressed start: the stream scene has just begun.
Player Veteran(VeteranSave save = {}, PlayerOptions options = {});
