/*
 * Measures the width of the main camera's target while quality is chosen through the menus and
 * then set to an unknown value, first in the stream and then in the editor.
 */
#include <gtest/gtest.h>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/render/Camera.h"
#include "support/Veteran.h"

namespace {

int ViewWidth() {
    return Camera::Main()->target->width;
}

/// Applies a quality that no choice of the settings stands for, as a damaged or newer save could hold.
void ApplyUnknownQuality(Player& player) {
    player.Save().systemData.quality = 5;
    VQJSaveDataMaanger::Instance()->UpdateSetting();
    player.Frames(1);
}

TEST(RenderQuality, AnUnknownQualityLeavesTheStreamAsItWasAndDrawsTheEditorWhole) {
    Player player = Veteran();
    player.Press("menu/settings");
    player.Press("qualityButton");
    player.Key("Escape");
    ApplyUnknownQuality(player);
    EXPECT_EQ(ViewWidth(), 108);

    player.Press("menu/editor");
    player.WaitForScene("EditScene");
    player.Wait(0.1);
    EXPECT_EQ(ViewWidth(), 540);
    player.Press("menu/settings");
    for (const int width : {270, 108, 540}) {
        player.Press("qualityButton");
        EXPECT_EQ(ViewWidth(), width);
    }
    // Moves on from 540 to 270, so the 540 expected below must come from the unknown quality and
    // not from the last choice.
    player.Press("qualityButton");
    ApplyUnknownQuality(player);
    EXPECT_EQ(ViewWidth(), 540);
}

}  // namespace
