/*
 * Adds each scene-wide manager to a child object of its own under the root. The table of texts is
 * taken from the TextAssets service during the call, so that service must already be there.
 */
#include "content/foundation/SceneManagers.h"

#include "content/Texts.h"
#include "content/foundation/SharedWindows.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/screen/ScreenRate.h"
#include "foundation/text/SystemTextManager.h"
#include "foundation/time/DateTimeManager.h"

void AddSceneManagers(SceneObject& root) {
    root.AddChild("VQJSaveDataMaanger").Add<VQJSaveDataMaanger>();
    root.AddChild("DateTimeManager").Add<DateTimeManager>();
    root.AddChild("SystemTextManager").Add<SystemTextManager>().systemData = Service<TextAssets>().Table();
    root.AddChild("ScreenRate").Add<ScreenRate>();
    AddMessageWindow(root);
}
