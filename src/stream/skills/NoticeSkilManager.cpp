#include "stream/skills/NoticeSkilManager.h"

#include <algorithm>
#include <utility>

#include "foundation/scenes/GameDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stream/GameManager.h"

void NoticeSkilManager::Start() {
    noticeCG->SetOpen(false);
    Subscribe(closeButton->clicked, [this] { Close(); });
}

void NoticeSkilManager::Show(int skilID) {
    const auto row = std::ranges::find(skilDataList, skilID, &SkilDataRow::skilID);
    if (row == skilDataList.end()) return Log::Error("there is no skill {}", skilID);
    zoom.FinishClose();
    currentData = *row;
    Log::Debug("{}", currentData->name);
    nameLabel->text = currentData->skilName.GetText();
    infoText->text = currentData->skilInfo.GetText();
    if (currentData->icon) icon->sprite = currentData->icon;
    zoom.Show(*this, *noticeCG, *windowRoot);
}

void NoticeSkilManager::Close() {
    zoom.Close(*this, *noticeCG, *windowRoot, [this] {
        const SkilDataRowPtr shown = std::exchange(currentData, nullptr);
        const std::optional<int> tutorial = shown ? TutorialOf(shown->skilID) : std::nullopt;
        if (tutorial) GameDirector::Instance()->gm->SendTutorialEvent(*tutorial);
    });
}

std::optional<int> NoticeSkilManager::TutorialOf(int skilID) {
    constexpr int tutorials[] = {5, 8, 9, 10, 11, 12, 13, 14};
    if (skilID < 0 || skilID >= std::ssize(tutorials)) return std::nullopt;
    return tutorials[skilID];
}
