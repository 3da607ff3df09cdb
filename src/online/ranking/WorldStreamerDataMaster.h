#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/text/SystemTextDataRow.h"
#include "online/api/ServerRecords.h"

class Button;
class Label;
class ModalBaseManager;
class WorldStreamerDataManager;

/// The online ranking board. Opening it registers or updates the player (and registers one whom the server has
/// forgotten), then lists other players in one of three modes; each row offers a visit to that player's room.
class WorldStreamerDataMaster : public SceneSingleton<WorldStreamerDataMaster> {
public:
    enum class MODE { RANKING, NEW, LIKE };

    Ref<ModalBaseManager> modal;
    Ref<Label> playerRankText;
    Ref<Label> windowTitleText;
    SystemTextDataRow rankTitleRow;
    SystemTextDataRow newarrivalTitleRow;
    SystemTextDataRow likeTitleRow;
    Ref<WorldStreamerDataManager> rankManager;
    Ref<ModalBaseManager> roomMoveConfirmView;
    Ref<Button> roomMoveEnterButton;
    Ref<Button> roomMoveCanselButton;
    Ref<Button> modeChangeRankButton;
    Ref<Button> modeChangeNewArrivalButton;
    Ref<Button> modeChangeLikeButton;

    /// The row whose room waits for confirmation.
    APIData tmpData;
    MODE mode = MODE::RANKING;

    /// The window opens once its list has arrived.
    void Open();
    void Close();
    void OpenGetRankingData();
    void GetPlayerRank();
    void ShowRoomMoveConfirm(const APIData& targetData);
    void UpdateTitleText(MODE mode);

    /// The mode of the rows on show. `mode` differs from it only while its own list is on the way.
    MODE ListedMode() const { return listedMode; }

private:
    void Start() override;

    void Register();
    void OnUpdated();
    void OnList();
    void OnPlayerRank();
    void EnterRoom();

    MODE listedMode = MODE::RANKING;
};
