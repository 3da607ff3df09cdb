#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "stream/effects/ScoreTextManager.h"
#include "stream/effects/ScoreTextUI.h"

using namespace kit;

namespace {

constexpr float numberScale = 0.66f;
constexpr float lift = 190;

/// Pops each number in on the next of a few lanes, so that taps on one spot stay readable.
class Scatter : public Component {
    struct Turn {
        std::size_t count = 0;
    };

    void OnRunningChanged(bool running) override {
        static constexpr float lanes[] = {-0.5f, 0.5f, -1, 0, 1};
        if (!running) return;
        const float side = lanes[Service<Turn>().count++ % std::size(lanes)];
        Object().localPosition.x = side * 200;
        Object().localRotation = FromEuler({0, 0, side * -8});
        Punch(*this, 0.4f);
    }
};

void BuildNumber(SceneObject& object) {
    object.Add<Widget>(Box{Centre(1000), Centre(260)});
    object.localScale = Vec3(numberScale);
    auto& number = object.Add<ScoreTextUI>();
    number.cg = object.Add<CanvasGroup>();
    number.move = {0, 200, 0};
    // It stands on a line above the point: clear of the finger, and of the avatar's eyes at the screen's centre.
    number.label = Text(object, "label", {Stretch(), Stretch(-lift, lift)}, {.align = Align::Centre});
    number.label->vertical = Align::End;
    number.label->wraps = false;
    number.label->Object().Add<Scatter>();
}

}  // namespace

void AddFloatingNumbers(StreamScene& scene) {
    auto& numbers = scene.root.AddChild("ScoreTextManager").Add<ScoreTextManager>();
    numbers.scoreUIRoot = Group(numbers.Object(), "scoreUIRoot");
    numbers.scoreUIRoot->Get<Widget>()->depth = theme::depth::effects - 1;
    numbers.scoreTextTemplate = {"ScoreTextUI", BuildNumber};
    numbers.baseMaterial = {theme::text, Color::Hex(0x5B2BB5), 8};
    numbers.hyperChatMaterial = {Color::Hex(0xFFE27A), Color::Hex(0x8A3D00), 14};
}
