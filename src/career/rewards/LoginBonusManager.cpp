/*
 * Judges whether the daily bonus is due, shows it, and pays it when the button is clicked.
 * ShowLoginBouns keeps the amount and the judging time in members, and Claim uses those, so what
 * is paid and stamped is what was shown.
 */
#include "career/rewards/LoginBonusManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/time/DateTimeManager.h"
#include "foundation/ui/MessageViewManager.h"
#include "foundation/ui/ModalBaseManager.h"
#include "platform/math/Saturate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"
#include "stream/wallets/PremiumBankManager.h"

namespace {

constexpr int firstDayBonus = 100;
constexpr int tenthDayBonus = 50;

const DateTimeData& Times() {
    return VQJSaveDataMaanger::Instance()->data.dateTimeData;
}

}  // namespace

void LoginBonusManager::Start() {
    Subscribe(getButton->clicked, [this] { Claim(); });
}

bool LoginBonusManager::CheckLoginBouns(DateTime nowTime) {
    // The day count is tested first, so the stamp is read only once something has been claimed.
    return Times().gamePlayTotalDay == 0 ||
           DateTimeManager::IsTheNextDay(DateTimeManager::TextConvertDateTimeTime(Times().loginBounsTime), nowTime);
}

void LoginBonusManager::ShowLoginBouns(DateTime nowTime) {
    const bool isDue = CheckLoginBouns(nowTime);
    Log::Debug("ログインボーナス：{}", isDue ? "True" : "False");
    if (!isDue) return TakeBackStampAhead(nowTime);
    judgedAt = nowTime;
    const int days = Times().gamePlayTotalDay;
    // Zero is tested before the remainder, as 0 % 10 is 0 too. After 7 counted days the bonus is
    // the base 10, shown as day 8.
    getBounsValue = days == 0 ? firstDayBonus : days % 10 == 0 ? tenthDayBonus : getBounsBaseValue;
    infoLabel->text = GetInfoText(getBounsValue);
    // Adding in double keeps a day count at the int limit from overflowing.
    dayLabel->text = GetDayText(SaturatedInt(days + 1.0));
    modal->Open();
}

bool LoginBonusManager::ShowLoginBounsWithoutServer() {
    if (Times().gamePlayTotalDay != 0) return false;
    ShowLoginBouns(DateTime::Now());
    return true;
}

void LoginBonusManager::TakeBackStampAhead(DateTime nowTime) {
    TimeText& stamp = VQJSaveDataMaanger::Instance()->data.dateTimeData.loginBounsTime;
    // A stamp of Wednesday 10:00 judged on Monday 09:00 becomes Monday 09:00, so the next bonus is
    // due on Tuesday.
    if (DateTimeManager::TextConvertDateTimeTime(stamp) > nowTime)
        stamp = DateTimeManager::DateTimeConvertText(nowTime);
}

std::string LoginBonusManager::GetInfoText(int val) {
    return InLanguage(fmt::format("ダイヤを{0}個獲得", val), fmt::format("获取{0}钻石", val));
}

std::string LoginBonusManager::GetDayText(int val) {
    return InLanguage(fmt::format("{0}日目", val), fmt::format("第{0}天", val));
}

void LoginBonusManager::Claim() {
    // Read before UpdateLoginBounsTime records the claim, while zero still marks the first one.
    if (Times().gamePlayTotalDay == 0) {
        GameDirector::Instance()->gm->SendTutorialEvent(0);
    } else {
        MessageViewManager::Instance()->ShowGetPremiumMoneyText(getBounsValue);
    }
    VQJSaveDataMaanger::Instance()->UpdateLoginBounsTime(judgedAt);
    PremiumBankManager::Instance()->AddMoney(getBounsValue);
    modal->Close();
}
