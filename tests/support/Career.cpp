/*
 * Takes the player through whole menu sequences by pressing buttons, waiting at the end until the
 * next screen can be used.
 */
#include "support/Career.h"

void StartBattle(Player& player, bool withTicket) {
    player.Press("menu/ladder");
    player.Press("battleButton");
    if (withTicket) {
        player.Press("ticketButton");
        player.Press("MessageViewManager/closeButton");
    }
    player.Press("yesButton");
    player.WaitFor("giveupButton");
}

// Taps only while the area accepts them, since a press after the last blow would find nothing to
// hit.
void FinishBattle(Player& player, bool fights) {
    while (fights && player.CanPress("tapAreaBattle")) player.Press("tapAreaBattle");
    player.WaitUntil([&] { return player.IsShown("menu/items"); });
}

std::vector<std::string> ReadTutorials(Player& player) {
    std::vector<std::string> pages;
    while (player.IsShown("TutorialManager/closeButton")) {
        // A button can be on show before it can be pressed. The text is read before the press,
        // which moves on to the next page.
        player.WaitFor("TutorialManager/closeButton");
        pages.push_back(player.Text("TutorialManager/infoLabel"));
        player.Press("TutorialManager/closeButton");
    }
    return pages;
}
