#pragma once

#include <string>

#include "foundation/ui/PopIn.h"

class Button;
class TextField;

/// The dialog for the channel name or the profile message. It pauses the game while it is open, and publishes itself
/// on the broker when a text is confirmed.
class NameInputManager : public Component {
public:
    /// The spelling is a public name.
    enum class MODE { CHANNEL_NAME, MESSGE };

    MODE mode = MODE::CHANNEL_NAME;
    Ref<TextField> input;
    Ref<Button> enterButton;
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> window;
    bool isOpen = false;

    void Open();
    void Close();
    /// The text without the characters that UTF-16 writes as surrogate pairs.
    static std::string TextCheck(std::string_view text);

private:
    void Start() override;
    void PauseWhileInFront();
    void Confirm();

    PopIn _sq;
    Subscription pause;
};
