#include "stream/items/ItemDataView.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/text/DoubleExtensions.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Saturate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/wallets/BankManager.h"

namespace {

std::string NextEffectText(const ItemData& entry) {
    const double effect = entry.GetUpdateValue(SaturatedInt(entry.itemLevel + 1.0));
    if (entry.itemData.type == ItemDataType::NOMAL) return "升 / " + ToReadableString(effect);
    return "升 X " + DoubleExtensions::ToGeneralString(effect);
}

}  // namespace

void ItemDataView::Start() {
    Subscribe(updateButton->clicked, [this] { UpdateLevel(); });
    EveryFrame([this] {
        if (IsActiveCell()) RefreshButtons();
    });
}

void ItemDataView::SetData(ItemDataPtr entry) {
    data = std::move(entry);
    nameLabel->text = data->itemName;
    levelLabel->text = std::to_string(data->itemLevel);
    updataInfoValueLabel->text = NextEffectText(*data);
    updateInfoHelpLabel->text = data->itemUpdateHelp;
    adButtonLabel->text = buttonLabel->text = ToReadableString(data->itemUpdatePrice);
    if (data->itemData.itemImg) iconImage->sprite = data->itemData.itemImg;
    RefreshButtons();
}

void ItemDataView::RefreshButtons() {
    updateButton->interactable = UpdateBankCheck();
    movieButton->Object().SetActive(false);
}

void ItemDataView::UpdateLevel() {
    BankManager::Instance()->GainMoney(data->itemUpdatePrice);
    CountUp(data->itemLevel);
    data->UpdateLevel();
    SetData(data);
    Service<AudioManager>().Restart("PowerUpSE");
    VQJSaveDataMaanger::Instance()->UpdateItemData(data->itemID, data->itemLevel, data->itemData.type);
}

bool ItemDataView::UpdateBankCheck() const {
    return BankManager::Instance()->IsMoneyEnough(data->itemUpdatePrice);
}

void ItemDataView::OnClickButton() {
    if (clickEvent) clickEvent(*this);
}
