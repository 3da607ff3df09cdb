/*
 * Checks how the text table is read and how labels built from it react to change. The first test
 * feeds tab-separated text straight to the loader. The second builds a scene with two wallets and
 * four labels, changes the balances and then the language, and compares what the labels show after
 * each step. The wallets must stand in the scene before the money labels are initialised.
 */
#include "content/Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "foundation/text/SystemTextDataLabel.h"
#include "foundation/text/SystemTextLabelAddMoney.h"
#include "foundation/text/SystemTextManager.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "support/BareScene.h"

namespace {

using testing::ElementsAre;

TEST(TextImport, SkipsTheHeaderAndFurtherFieldsAndTheFirstIdWins) {
    const Engine engine;
    // Both line endings occur. Id 1 comes twice and both rows stay in the list, so the size is 3,
    // while Find stops at the first.
    SystemTextData table{.loadTextData = "9\t見出し\tHeader\r\n1\tはい\tYes\tmore\r\n1\t二\tSecond\n2\t空\t\n"};
    table.LoadItemCSV();
    ASSERT_EQ(table.textList.size(), 3u);
    EXPECT_EQ(table.Find(9), nullptr);
    EXPECT_EQ(table.Find(1)->GetText(language::japanese), "はい");
    EXPECT_EQ(table.Find(1)->GetText(language::english), "Yes");
    EXPECT_EQ(table.Find(1)->GetText(40), "");

    for (const std::string bad : {"2\t短い", "two\ta\tb", "2x\ta\tb", ""}) {
        // The bad row sits between two good ones. Loading replaces the old list and stops at the
        // fault, so row 1 remains and row 3 isn't reached.
        table.loadTextData = "id\n1\ta\tb\n" + bad + "\n3\ta\tb\n";
        EXPECT_THROW(table.LoadItemCSV(), std::invalid_argument) << bad;
        EXPECT_EQ(table.textList.size(), 1u);
    }
}

TEST(Labels, FollowTheLanguageAndOnlyDiamondsFollowTheirWallet) {
    Player player = InBareScene([](SceneObject& root) {
        root.AddChild("bank").Add<BankManager>().LoadData(1234.5, 0);
        root.AddChild("diamonds").Add<PremiumBankManager>();
        kit::Caption(root, "label", {}, "common.close");
        auto& row = kit::Text(root, "label", {}).Object().Add<SystemTextDataLabel>();
        row.text = TextRow("common.cancel");
        row.Init();
        using enum SystemTextLabelAddMoney::ADDTYPE;
        for (const auto type : {MONEY, PREMIUMMONEY}) {
            auto& amount = kit::Text(root, "label", {}).Object().Add<SystemTextLabelAddMoney>();
            amount.textID = TextId("info.money");
            amount.moneyType = type;
            amount.moneyOnly = type == PREMIUMMONEY;
            amount.Init();
        }
    });
    // Both balances change, but the money label keeps 1234.5 until a language change makes it read
    // the wallet again as 1235.5.
    BankManager::Instance()->AddMoney(1);
    PremiumBankManager::Instance()->AddMoney(5000);
    player.Frames(1);
    EXPECT_THAT(player.Texts("label"), ElementsAre("Close", "Cancel", "Money1234.5", "5000"));
    VQJSaveDataMaanger::Instance()->UpdateLang(language::japanese);
    EXPECT_THAT(player.Texts("label"), ElementsAre("閉じる", "キャンセル", "お金1235.5", "5000"));
    // An unknown language falls back to English for labels, and an unknown text id gives an empty
    // text.
    VQJSaveDataMaanger::Instance()->UpdateLang(-1);
    EXPECT_EQ(player.Text("label"), "Close");
    EXPECT_EQ(SystemTextManager::Instance()->GetTextData(-1), "");
}

}  // namespace
