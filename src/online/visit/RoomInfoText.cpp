/*
 * Writes the time, the name and an entry or exit phrase into the label, then schedules the removal
 * of its own object; at 9:05 the text begins with `[09:05]`.
 */
#include "online/visit/RoomInfoText.h"

#include "foundation/text/LocalizationText.h"
#include "foundation/time/DateTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

void RoomInfoText::Show(std::string_view targetName, bool isExit) {
    const DateTime now = DateTime::Now();
    const std::string time = fmt::format("[{:02}:{:02}]", now.Hour(), now.Minute());
    const std::string format = isExit ? InLanguage("{0}{1}さんが退室しました", "{0}{1} has exit the room")
                                      : InLanguage("{0}{1}さんが入室しました", "{0}{1} has entered the room");
    // The format is chosen at run time, so it needs `fmt::runtime` to pass without a compile-time
    // check.
    label->text = fmt::format(fmt::runtime(format), time, targetName);
    Object().DestroyAfter(deleteTime);
}
