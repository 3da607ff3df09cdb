#pragma once

#include "content/stream/StreamScene.h"

// The stream's own areas and windows. Each relies on those above it.

/// The camera, the tap areas and the HUD's layers.
void AddStage(StreamScene& scene);
/// The channel, the counters and the stage gauge.
void AddTopBar(StreamScene& scene);
/// The menu with its NEW badges, and the two columns.
void AddMenu(StreamScene& scene);
/// The viewers' comments, in a feed that grows upward from the menu.
void AddChat(StreamScene& scene);
/// The event manager with its banners and pop-ups.
void AddAnnouncements(StreamScene& scene);
/// The money shower, the fever and the bursts under the finger.
void AddParticles(StreamScene& scene);
/// The numbers that rise where a tap lands.
void AddFloatingNumbers(StreamScene& scene);
/// Both upgrade lists with their badges, and the unlock notice.
void AddItemWindows(StreamScene& scene);
/// The skill buttons, their help window and their unlock notice.
void AddSkills(StreamScene& scene);
