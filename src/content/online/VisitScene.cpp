/*
 * Puts together the scene of a visit: the shared managers, the furnished room, the visitor with
 * camera and controls, the owner, the greeting between them and a recorder with a character of its
 * own. `RoomPreview` is where the parts meet, as it holds both characters and the bubble. The
 * order in `BuildVisitScene` matters, since later steps dereference what earlier ones stored
 * there.
 */
#include "content/online/VisitScene.h"

#include "career/battle/VQJBattleMessage.h"
#include "content/characters/Characters.h"
#include "content/foundation/SceneManagers.h"
#include "content/online/ConsentWindow.h"
#include "content/online/ServerClient.h"
#include "content/online/VisitHud.h"
#include "content/rooms/FurnishedRoom.h"
#include "content/rooms/Walker.h"
#include "online/visit/MoveRecorder.h"
#include "online/visit/RoomPreview.h"
#include "platform/scripting/Triggers.h"

namespace {

/// Well away from where owners stand, so that the visitor has to walk up to them.
constexpr room::Pose visitorSpot{{1.05f, room::floorY, 0.9f}, {0, 205, 0}};
/// Steep enough to see the room and its owner over the visitor's head.
constexpr float cameraPitch = -25;
// The visitor starts 1.05 to the side of the owner and 2.1 in front, about 2.35 away, and so out
// of earshot. Check this distance again when either spot or the radius changes.
constexpr float earshot = 1.5f;

// Makes a child object with a single action that shows or hides the bubble, and returns the list
// that runs it. One object for each event keeps the two actions apart.
ActionList& AddBubbleEvent(SceneObject& parent, std::string name, BattleMessage& bubble, bool isShow) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& action = object.Add<VQJBattleMessage>();
    action.message = bubble;
    action.isShow = isShow;
    auto& event = object.Add<ActionList>();
    event.actions = {action};
    return event;
}

/// The owner says their message to a visitor who walks up to them.
void AddGreeting(SceneObject& owner, SceneObject& visitor, BattleMessage& bubble) {
    // The trigger hangs from the owner, so its centre goes wherever the owner does.
    auto& trigger = owner.AddChild("greeting").Add<NearnessTrigger>();
    trigger.visitor = visitor;
    trigger.radius = earshot;
    trigger.onEnter = AddBubbleEvent(trigger.Object(), "onEnter", bubble, true);
    trigger.onExit = AddBubbleEvent(trigger.Object(), "onExit", bubble, false);
}

void AddMoveRecorder(SceneObject& root, SceneObject& visitor) {
    SceneObject& object = root.AddChild("MoveRecorder");
    auto& recorder = object.Add<MoveRecorder>();
    recorder.target = visitor;
    // `AddRoomCharacter` has already set `targetCharacter`, so the next line can take the walking
    // character from it. The character is switched off at once and waits, unseen, at the visitor's
    // starting place.
    recorder.modelChangeTarget = AddRoomCharacter(object, "moveChara", visitorSpot);
    recorder.moveChara = recorder.modelChangeTarget->targetCharacter;
    recorder.moveChara->Object().SetActive(false);
    recorder.moveCreateRoot = object.AddChild("moveCreateRoot");
    recorder.actionObject = object.AddChild("actionObject");
    recorder.triggerMove = object.AddChild("triggerMove");
    // Switched off before the trigger is put on it, so that the trigger has its event by the time
    // the object is first activated. The action list it points to starts empty.
    recorder.triggerMove->SetActive(false);
    recorder.triggerMove->Add<ActivationTrigger>().event = recorder.actionObject->Add<ActionList>();
}

}  // namespace

void BuildVisitScene(SceneObject& root) {
    AddSceneManagers(root);
    AddStreamerDataMaster(root);
    AddServerClient(root);
    AddAdManager(root);
    AddFurnishedRoom(root);

    auto& visit = root.AddChild("RoomPreview").Add<RoomPreview>();
    // The stick gets the margin that the like button also uses, which keeps both at one height.
    const Walker walker = AddWalker(visit.Object(), visitorSpot, visitControlsMargin);
    // Replaces the pitch that `AddWalker` gave the camera, so it has to come after that call.
    walker.controls.camera->pitch = cameraPitch;
    visit.modelChange = walker.avatar;
    visit.modelChangeTarget = AddRoomCharacter(visit.Object(), "modelChangeTarget", room::avatarSpot);
    // Sets `visit.message`, which the greeting dereferences, so the two can't change places. Both
    // characters must be there before the greeting, too.
    AddVisitHud(visit);
    AddGreeting(visit.modelChangeTarget->Object(), visit.modelChange->Object(), *visit.message);
    AddMoveRecorder(root, visit.modelChange->Object());
}
