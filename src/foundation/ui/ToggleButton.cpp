/*
 * Steps a position through a list of text ids at each click, and writes the label again when the
 * position or the language changes.
 */
#include "foundation/ui/ToggleButton.h"

#include "foundation/text/SystemTextManager.h"
#include "foundation/text/UpdateLangData.h"
#include "platform/audio/AudioManager.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void ToggleButton::Start() {
    UpdateText();
    Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData&) { UpdateText(); });
    Subscribe(button->clicked, [this] {
        Service<AudioManager>().Play("ClickSE");
        // Past the last choice, UpdateText wraps to 0: with three ids, a click at 2 sets 3, which
        // is 0 again before subscribers are told.
        SetCurrentID(currentID + 1);
        onChangeEvent.Publish(*this);
    });
}

void ToggleButton::SetCurrentID(int val) {
    currentID = val;
    UpdateText();
}

void ToggleButton::UpdateText() {
    if (currentID < 0 || currentID >= std::ssize(systemTextIDList)) currentID = 0;
    label->text = SystemTextManager::Instance()->GetTextData(systemTextIDList[currentID]);
}
