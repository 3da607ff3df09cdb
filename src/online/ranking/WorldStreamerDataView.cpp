/*
 * Fills one row of the board with a player's name, standing and icon, and wires its buttons.
 * `SetData` can run repeatedly on one cell, so the helpers set visibility anew each time instead
 * of relying on the previous row's. The room button reads `_data` when it is clicked and so offers
 * the room of the player last filled in.
 */
#include "online/ranking/WorldStreamerDataView.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/text/DoubleExtensions.h"
#include "online/api/Replies.h"
#include "online/ranking/WorldStreamerDataMaster.h"
#include "platform/audio/AudioManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/avatar/StreamerDataMaster.h"

void WorldStreamerDataView::Start() {
    Subscribe(infoButton->clicked, [] {
        Service<AudioManager>().Play("ClickSE");
        Log::Debug("詳細");
    });
    Subscribe(roomButton->clicked, [this] {
        Service<AudioManager>().Play("ClickSE");
        Log::Debug("{} {}", nameLabel->text, _data.id);
        WorldStreamerDataMaster::Instance()->ShowRoomMoveConfirm(_data);
    });
}

void WorldStreamerDataView::SetData(const APIData& data) {
    nameLabel->text = replies::ShownName(data.streamerName);
    ShowStanding(data);
    ShowIcon(data.streamerID);
    _data = data;
    // Published last, so that subscribers find the new row in `data()`.
    filled.Publish();
}

void WorldStreamerDataView::OnClickButton() {
    if (clickEvent) clickEvent(*this);
}

// `RANKING` shows rank and viewers, `NEW` shows the update time in the rank label, and `LIKE`
// hides both labels.
void WorldStreamerDataView::ShowStanding(const APIData& data) {
    using enum WorldStreamerDataMaster::MODE;
    // `mode` may already name a list that is still on the way, while these rows belong to the
    // listed one.
    const auto mode = WorldStreamerDataMaster::Instance()->ListedMode();
    rankLabel->Object().SetActive(mode != LIKE);
    viewLabel->Object().SetActive(mode == RANKING);
    if (mode == LIKE) return;

    const VQJSaveDataMaanger* save = VQJSaveDataMaanger::Find();
    // Without a save the texts fall back to the ones that aren't Japanese.
    const bool isJapanese = save && save->GetLang() == language::japanese;
    if (mode == NEW) {
        rankLabel->text = (isJapanese ? "更新時間:" : "更新：") + replies::ShownName(data.updatetime);
    } else {
        const std::string ranking = std::to_string(data.ranking);
        rankLabel->text = isJapanese ? "ランキング " + ranking + "位" : "RANKING " + ranking;
    }
    viewLabel->text = (isJapanese ? "視聴者数:" : "查看：") + ToReadableString(data.view);
}

void WorldStreamerDataView::ShowIcon(int streamerID) {
    const StreamerDataRowPtr row = FindStreamerOrDefault(streamerID);
    Log::Debug("取得ストリーマーデータ {} {}", streamerID, row ? CurrentText(row->streamerName) : "");
    icon->sprite = row ? row->streamerIcon : nullptr;
    // Hidden when there is no row or the row has no sprite.
    icon->Object().SetActive(icon->sprite != nullptr);
}
