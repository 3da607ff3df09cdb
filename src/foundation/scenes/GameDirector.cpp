/*
 * Registers the notification channel when the scene starts, then cancels the notifications that
 * are still scheduled.
 */
#include "foundation/scenes/GameDirector.h"

#include "platform/services/Notifications.h"

void GameDirector::Start() {
    Notifications& notifications = Service<Notifications>();
    notifications.RegisterChannel({channelId, appName, description, Notifications::Importance::High});
    notifications.CancelScheduled();
}
