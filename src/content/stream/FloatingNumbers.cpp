#include "content/stream/Motion.h"
#include "content/stream/StreamAreas.h"
#include "platform/services/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stream/effects/ScoreTextManager.h"
#include "stream/effects/ScoreTextUI.h"

using namespace kit;

namespace {

constexpr float numberScale = 0.66f;
constexpr float lift = 190;
// Where the numbers of taps on the avatar's face rise instead, in units below and beside the point.
constexpr float bodyDrop = 225;
constexpr float bodyHalfWidth = 170;
// How far a hyper chat's number stands below the line of the others, in the label's units, so that it starts on the
// face rather than above it.
constexpr float hyperChatDrop = 195;

/// Pops each number in on the next of a few lanes, so that taps on one spot stay readable. The money that a tap finds
/// comes in the same frame as its views, and stands a line above them rather than beside them. The automatic taps and
/// the viral clip land on the screen's centre, which is the avatar's face: their numbers rise over the body instead, on
/// lanes of their own, and fade out below the chin.
class Scatter : public Component {
    /// Shared by every number: the lanes taken last, and how many numbers this frame has sent up.
    struct Turn {
        std::size_t count = 0;
        std::size_t centreCount = 0;
        double frame = -1;
        int inFrame = 0;
        std::size_t lane = 0;
        float centreSide = 0;
    };

    // Lanes are wider apart than a number such as "+3.14k" is long, and a lane is taken again only once its last number
    // has risen above where the new one's money would stand, at five taps a second.
    static constexpr float rowHeight = 100;
    static constexpr float laneWidth = 263;

    void OnRunningChanged(bool running) override {
        static constexpr float lanes[] = {-0.5f, 0.5f, -1.5f, 1.5f};
        if (!running) return;
        Turn& turn = Service<Turn>();
        if (turn.frame != Loop().Now()) {
            turn.frame = Loop().Now();
            turn.inFrame = 0;
            turn.lane = turn.count++ % std::size(lanes);
        }
        row = turn.inFrame++;
        const float side = lanes[turn.lane];
        Place(side * laneWidth, static_cast<float>(row) * rowHeight, side * -6);
        Punch(*this, 0.4f);
        // The number is placed after it comes out of the pool, and moves once the tweens run.
        placing = EveryFrame(Phase::Watches, [this] {
            placing.Cancel();
            if (!IsAtCentre()) return;
            IsHyperChat() ? PlaceOverFace() : PlaceOverBody();
        });
    }

    void Place(float x, float y, float roll) {
        Object().localPosition = {x, y, 0};
        Object().localRotation = FromEuler({0, 0, roll});
    }

    bool IsAtCentre() const {
        const Widget* number = Object().Parent()->Get<Widget>();
        const Vec2 centre = Service<Screen>().Centre();
        return number && glm::distance(number->WindowRect().Centre(), centre) <= 1.5f;
    }

    bool IsHyperChat() const {
        const Label* label = Object().Get<Label>();
        return label && label->fontSize == ScoreTextManager::hyperChatFontSize;
    }

    /// A hyper chat comes with a level-up, whose banner stands above the head: its number rises from the face, alone.
    void PlaceOverFace() { Place(0, -hyperChatDrop, 0); }

    void PlaceOverBody() {
        static constexpr float lanes[] = {-1, 0.33f, -0.33f, 1, -0.67f, 0, 0.67f};
        Turn& turn = Service<Turn>();
        if (row == 0) turn.centreSide = lanes[turn.centreCount++ % std::size(lanes)];
        // In the label's own units, which the number's scale shrinks.
        const float y = -lift - bodyDrop / numberScale + static_cast<float>(row) * rowHeight;
        Place(turn.centreSide * bodyHalfWidth / numberScale, y, turn.centreSide * -6);
    }

    Subscription placing;
    int row = 0;
};

void BuildNumber(SceneObject& object) {
    object.Add<Widget>(Box{Centre(1000), Centre(260)});
    object.localScale = Vec3(numberScale);
    auto& number = object.Add<ScoreTextUI>();
    number.cg = object.Add<CanvasGroup>();
    number.move = {0, 260, 0};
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
