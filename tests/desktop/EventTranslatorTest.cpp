/*
 * Feeds SDL events to the translator and checks both what comes out and what is let go. Touches
 * and clicks become input events, which reach subscribers when the engine runs a frame. For events
 * that carry allocated text, SDL's free function is swapped for one that records each pointer.
 */
#include "desktop/window/EventTranslator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace {

// Must be set before NoteFree is installed, because NoteFree calls it to do the actual freeing.
SDL_free_func realFree = nullptr;
std::vector<void*> freed;

/// SDL's own way to free memory, which notes what it frees.
void SDLCALL NoteFree(void* memory) {
    freed.push_back(memory);
    realFree(memory);
}

SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}

TEST(EventTranslator, FingersKeepTheirNumbersBesideTheMouseOnADenseDisplay) {
    Engine engine;
    std::vector<std::string> seen;
    Subscriptions listening;
    listening.Add(Service<Input>().events.Subscribe([&](const InputEvent& event) {
        const char* names[] = {"down", "move", "up"};
        seen.push_back(fmt::format("{} {} {},{}", names[static_cast<int>(event.type)], event.finger, event.point.x,
                                   event.point.y));
    }));

    EventTranslator translator;
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}};
    for (const SDL_Event& event : {Touch(SDL_FINGERDOWN, 900, 0.5f, 0.25f), Touch(SDL_FINGERDOWN, 17, 0, 1), click,
                                   Touch(SDL_FINGERUP, 900, 1, 0), Touch(SDL_FINGERMOTION, 900, 0, 0),
                                   Touch(SDL_FINGERMOTION, 17, 1, 1), Touch(SDL_FINGERDOWN, 901, 0, 0)}) {
        translator.Translate(event, Vec2(2));
    }
    engine.Frame(0.1);
    // Touches are fractions of a 540 by 960 window with y turned upward: 0.5, 0.25 becomes 270,
    // 720. The click is in window units, scaled by 2: 10, 20 becomes 20, 920. The mouse is 0 and
    // fingers take the lowest free number, so 901 gets the 1 that 900 gave up. The move of 900
    // after its release is dropped.
    EXPECT_THAT(seen, testing::ElementsAre("down 1 270,720", "down 2 0,0", "down 0 20,920", "up 1 540,960",
                                           "move 2 540,0", "down 1 0,960"));
}

TEST(EventTranslator, LetsGoOfTheTextThatAnEventOwns) {
    Engine engine;
    SDL_malloc_func allocate = nullptr;
    SDL_calloc_func allocateCleared = nullptr;
    SDL_realloc_func reallocate = nullptr;
    SDL_GetMemoryFunctions(&allocate, &allocateCleared, &reallocate, &realFree);
    SDL_SetMemoryFunctions(allocate, allocateCleared, reallocate, NoteFree);

    EventTranslator translator;
    std::vector<void*> owned;
    for (const SDL_EventType type : {SDL_DROPFILE, SDL_DROPTEXT}) {
        const SDL_Event drop{.drop = {.type = type, .file = SDL_strdup("/home/kiki/room.png")}};
        owned.push_back(drop.drop.file);
        // SDL leaves the dropped string to whoever receives the event, so the translator has to
        // free it even if it has no use for it.
        translator.Translate(drop, Vec2(1));
    }
    const SDL_Event editing{.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("ほしぞら")}};
    owned.push_back(editing.editExt.text);
    translator.Translate(editing, Vec2(1));

    // Put back before the check, so that later frees aren't recorded. The pointers are then
    // compared as addresses only, since their memory is gone.
    SDL_SetMemoryFunctions(allocate, allocateCleared, reallocate, realFree);
    EXPECT_EQ(freed, owned);
}

}  // namespace
