#pragma once

#include "content/kit/Kit.h"

/// The look of a notice that something was unlocked. It is a card under the avatar's face rather than a dialog, so the
/// player can go on tapping around it. Its objects are named after the fields of the notice managers.
struct UnlockCard {
    /// Stays active: the place for the manager.
    SceneObject& root;
    CanvasGroup& noticeCG;
    SceneObject& windowRoot;
    Button& closeButton;
    Image& icon;
    Label& nameLabel;
    Label& infoText;

    template <class Notice>
    Notice& Wire(Notice& notice) const {
        notice.noticeCG = noticeCG;
        notice.windowRoot = windowRoot;
        notice.closeButton = closeButton;
        notice.icon = icon;
        notice.nameLabel = nameLabel;
        notice.infoText = infoText;
        return notice;
    }
};

/// Built hidden. `name` is the manager's class, and `titleKey` the system text on the card's ribbon.
UnlockCard AddUnlockCard(SceneObject& parent, std::string name, std::string_view titleKey);
