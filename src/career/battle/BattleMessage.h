#pragma once

#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Image;
class Label;

/// A speech bubble that types a text out and hides itself a little later: a rival's line, or a room owner's message.
class BattleMessage : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<Label> label;
    Ref<Image> icon;
    int textSpeedMilliseconds = 100;
    /// How long the whole text stays.
    int textEndWiteSec = 5;
    std::string defaultText;
    bool isPlay = false;

    /// A text that arrives while another is showing is dropped.
    void ShowText(std::string_view text);
    void ShowText() { ShowText(defaultText); }
    void Hide();
    void SetIcon(TexturePtr streamerIcon);
    /// The text without the characters that UTF-16 writes as surrogate pairs.
    static std::string TextCheck(std::string_view text);
    /// Starts the wait after which the bubble hides.
    void TextEnd();

private:
    void Start() override { Hide(); }

    /// The typewriter, and then the wait.
    Subscription dis;
};
