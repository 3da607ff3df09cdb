#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Recipe.h"

/// The clip that the recipe describes. Nothing is rendered until a device asks, and every rendering is the same.
SharedClip Synthesise(std::string name, Recipe recipe);
