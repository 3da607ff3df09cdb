/*
 * Runs the tutorial window from an arriving event to the next waiting row. An event whose number
 * equals the saved progress opens its row, or queues it while the window or a message is open.
 * Each page is typed and then held, and `isPlay` keeps the close button from turning it until the
 * hold is over. The row's own `currentPoint` carries the page number through these steps. The
 * queue is emptied one row at a time, when the window closes or when a message goes away.
 */
#include "career/tutorial/TutorialManager.h"

#include <algorithm>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/MessageViewManager.h"
#include "foundation/ui/ModalBaseManager.h"
#include "foundation/ui/Typewriter.h"
#include "online/ads/ReviewManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/reactive/Broker.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "stream/TutorialEventData.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/effects/EventManager.h"

void TutorialManager::Start() {
    Subscribe(Broker::Of<TutorialEventData>(),
              [this](const TutorialEventData& event) { CheckTutorialEvent(event.tutorialID); });
    Subscribe(closeButton->clicked, [this] {
        if (!isPlay) TurnPage();
    });
    // A step that comes with a message, as the first win comes with its diamonds, opens once the message is read.
    Watch([] { return IsMessageShown(); },
          [this](bool shown) {
              // With the window still open, ShowTutorial would only put the row at the back of the
              // queue again, so it is left for TurnPage.
              if (!shown && !modal->isOpen) ShowWaiting();
          });
}

bool TutorialManager::IsMessageShown() {
    const MessageViewManager* message = MessageViewManager::Find();
    return message && message->isOpen;
}

void TutorialManager::ShowWaiting() {
    if (waiting.empty()) return;
    TutorialDataRowPtr next = std::move(waiting.front());
    waiting.pop_front();
    ShowTutorial(std::move(next), true);
}

void TutorialManager::CheckTutorialEvent(int tutorialID) {
    int& progress = VQJSaveDataMaanger::Instance()->data.eventData.tutorialProgress;
    if (tutorialID != progress) return;
    ShowTutorial(tutorialID, true);
    // Moves on once the step is shown or queued, not once it is read, so a repeat of the event
    // can't queue it twice. At progress 3, event 3 makes it 4, and another 3 or an early 5 is
    // ignored.
    progress = tutorialID + 1;
}

void TutorialManager::ShowTutorial(int tutorialID, bool isInit) {
    const auto row = std::ranges::find(data, tutorialID, &TutorialDataRow::tutorialID);
    if (row == data.end()) return Log::Error("there is no tutorial {}", tutorialID);
    ShowTutorial(*row, isInit);
}

void TutorialManager::ShowTutorial(TutorialDataRowPtr tdata, bool isInit) {
    // Only a first showing may wait. Turning a page happens with the window open and has to pass.
    if (isInit && (modal->isOpen || IsMessageShown())) return waiting.push_back(std::move(tdata));
    currentData = std::move(tdata);
    // Rows are shared, and an earlier showing leaves the cursor behind the last page.
    if (isInit) currentData->currentPoint = 0;
    modal->Open();
    PlayText();
}

float TutorialManager::HoldProgress() const {
    // `holdSeconds` is 0 until the first page, but `isPlay` is false then, so the division isn't
    // reached.
    return isPlay ? static_cast<float>(std::min((Loop().Now() - holdStart) / holdSeconds, 1.0)) : 1;
}

void TutorialManager::PlayText() {
    const TutorialTextData& page = currentData->textData.at(currentData->currentPoint);
    ShowText(page.textData.GetText());
    if (!page.animData) return;
    const AnimationDataRowPtr action = page.animData->Clone();
    action->isLoop = false;
    AnimationManager::Instance()->PlayAnim(action, true, false, true);
}

void TutorialManager::ShowText(std::string_view text) {
    if (isPlay) return;
    isPlay = true;
    holdStart = Loop().Now();
    // Ten UTF-16 units at 100 ms and a wait of 5 s make 6 s.
    holdSeconds = static_cast<double>(utf8::ToUtf16(text).size()) * textSpeedMilliseconds / 1000 + textEndWiteSec;
    dis = TypeOut(*this, *infoLabel, text, textSpeedMilliseconds, [this] { TextEnd(); });
}

void TutorialManager::TextEnd() {
    // The cursor moves at the end of the wait, so the button finds it already on the next page.
    dis = After(textEndWiteSec, [this] {
        isPlay = false;
        ++currentData->currentPoint;
    });
}

void TutorialManager::TurnPage() {
    Service<AudioManager>().Restart("ClickSE");
    // With three pages, the button finds the cursor at 1, 2 and 3: it shows two more pages and
    // then closes.
    if (currentData->currentPoint < std::ssize(currentData->textData)) return ShowTutorial(currentData, false);
    CloseEvent();
    modal->Close();
    ShowWaiting();
}

void TutorialManager::CloseEvent() {
    Log::Debug("チュートリアル表示完了");
    const int id = currentData->tutorialID;
    if (id >= 0 && id <= 2) EventManager::Instance()->ShowTutorialTapHelp(id);
    if (id == TutorialDataRow::reviewRequest) {
        Log::Debug("レビューを表示");
        ReviewManager::Instance()->RequestReview();
    }
}
