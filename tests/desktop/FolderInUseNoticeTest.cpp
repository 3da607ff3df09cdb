/*
 * Covers what a second copy of the game tells the player when another one holds the save folder. A
 * first FolderStorage takes the folder, a second one on the same path must throw FolderInUse, and
 * FolderInUseText makes the message from the save found there or else from LANG. Both tests set
 * LANG for the whole process.
 */
#include "desktop/window/FolderInUseNotice.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "drive/TempFolder.h"
#include "foundation/save/VQJSaveData.h"
#include "platform/services/FolderStorage.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

std::string SaveIn(int lang) {
    VQJSaveData save;
    save.systemData.lang = lang;
    return ToJson(save);
}

// In the first two cases the locale names the other language, so the right text can only come from
// the save.
TEST(FolderInUse, TheSecondCopySaysSoInTheLanguageOfTheSaveThatTheOtherPlays) {
    const struct {
        std::optional<std::string> save;
        const char* locale;
        bool inJapanese;
    } cases[] = {
        {SaveIn(language::japanese), "en_US.UTF-8", true},
        {SaveIn(language::english), "ja_JP.UTF-8", false},
        // Until there is a save, and while it can't be read or holds no language, the device's.
        {std::nullopt, "ja_JP.UTF-8", true},
        {std::nullopt, "en_US.UTF-8", false},
        {"{\"systemData\": {\"lang\": 2", "ja_JP.UTF-8", true},
        {"{\"playerData\": {}}", "ja_JP.UTF-8", true},
        {"{\"systemData\": {\"lang\": \"22\"}}", "en_US.UTF-8", false},
    };
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string locale = std::getenv("LANG") ? std::getenv("LANG") : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save.value_or("no save") + " " + c.locale);
        const TempFolder home;
        const std::filesystem::path folder = home.Path() / "glowreach";
        // Has to come before the save is written, as it creates the folder, and has to stay alive,
        // as it holds it.
        const FolderStorage first(folder);
        if (c.save) std::ofstream(folder / "glowreach.json") << *c.save;
        setenv("LANG", c.locale, 1);
        EXPECT_THAT([&] { FolderStorage second(folder); },
                    testing::Throws<FolderInUse>(testing::Field(&FolderInUse::folder, folder)));
        EXPECT_THAT(FolderInUseText(folder),
                    AllOf(HasSubstr(c.inJapanese ? "すでに起動しています" : "is already running"),
                          EndsWith("\n" + folder.string())));
    }
    setenv("LANG", locale.c_str(), 1);
}

TEST(FolderInUse, APipeInTheSavesPlaceIsNotWaitedOn) {
    const TempFolder home;
    const std::filesystem::path pipe = home.Path() / "glowreach.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    setenv("LANG", "ja_JP.UTF-8", 1);
    // Opening a pipe to read normally blocks until someone opens it to write, so the call runs on
    // a thread of its own and the test can go on if it hangs.
    auto text = std::async(std::launch::async, [&home] { return FolderInUseText(home.Path()); });
    const bool isWaiting = text.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    // A writer that comes and goes lets a waiting reader end.
    if (isWaiting) close(open(pipe.c_str(), O_WRONLY));
    EXPECT_FALSE(isWaiting);
    EXPECT_THAT(text.get(), HasSubstr("すでに起動しています"));
}

}  // namespace
