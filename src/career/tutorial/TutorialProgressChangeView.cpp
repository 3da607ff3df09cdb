/*
 * Watches the saved tutorial progress and switches the targets by it: with a threshold of 2, they
 * are active from 3 on.
 */
#include "career/tutorial/TutorialProgressChangeView.h"

#include "foundation/save/VQJSaveDataMaanger.h"

void TutorialProgressChangeView::Start() {
    Watch([] { return VQJSaveDataMaanger::Instance()->data.eventData.tutorialProgress; },
          [this](int progress) {
              for (const Ref<SceneObject>& target : targetList) target->SetActive(progress > higherTutorialProgress);
          });
}
