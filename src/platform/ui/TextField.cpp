/*
 * Turns input events into edits of a UTF-8 string and mirrors the result to a label. A late step
 * of each frame takes or gives up the keyboard and, while it is held, copies text, caret and
 * composition to the label. Edits decode the string to code points, work at a caret counted from
 * the end, and encode it again.
 */
#include "platform/ui/TextField.h"

#include <algorithm>
#include <utility>

#include "platform/services/Device.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Widget.h"

void TextField::Start() {
    Subscribe(Service<Input>().events, [this](const InputEvent& event) {
        if (hasFocus) Handle(event);
    });
    EveryFrame(Phase::LateUpdate, [this] {
        SetFocus(IsInUse());
        if (hasFocus) Show();
    });
}

void TextField::OnRunningChanged(bool running) {
    if (!running) SetFocus(false);
}

bool TextField::IsInUse() const {
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

// Acts only on a change, so the call in each frame starts or ends the device's text input once.
// Either way the caret returns to the end and an unfinished composition is dropped.
void TextField::SetFocus(bool focus) {
    if (std::exchange(hasFocus, focus) == focus) return;
    afterCaret = 0;
    composition.clear();
    if (focus) {
        Service<Device>().BeginTextInput(Object().Get<Widget>()->WindowRect());
    } else {
        Service<Device>().EndTextInput();
        label->caret.reset();
    }
}

void TextField::Handle(const InputEvent& event) {
    if (event.type == InputEvent::Type::Text) {
        composition.clear();
        Insert(event.text);
    } else if (event.type == InputEvent::Type::Composition) {
        composition = utf8::Decode(event.text);
    } else if (event.type == InputEvent::Type::KeyDown && composition.empty()) {
        // During a composition the keys belong to the IME, so they must not edit the committed
        // text as well.
        HandleKey(event.text);
    }
}

void TextField::HandleKey(const std::string& key) {
    const Input& input = Service<Input>();
    if (key == "V" && (input.IsKeyHeld("Left Ctrl") || input.IsKeyHeld("Right Ctrl"))) {
        return Insert(Service<Device>().ClipboardText());
    }
    std::u32string characters = utf8::Decode(text);
    // Code may have put a shorter text in place since the last key.
    afterCaret = std::min(afterCaret, characters.size());
    const std::size_t caret = characters.size() - afterCaret;
    // With "abcd" and `afterCaret` 1 the caret is 3: Backspace removes c and `afterCaret` stays 1;
    // Delete removes d, and the step below lowers it to 0.
    if (key == "Backspace" && caret > 0) characters.erase(caret - 1, 1);
    if (key == "Delete" && afterCaret > 0) characters.erase(caret, 1);
    if ((key == "Right" || key == "Delete") && afterCaret > 0) --afterCaret;
    if (key == "Left" && caret > 0) ++afterCaret;
    if (key == "Home") afterCaret = characters.size();
    if (key == "End") afterCaret = 0;
    text = utf8::Encode(characters);
}

void TextField::Insert(std::string_view typed) {
    std::u32string characters = utf8::Decode(text);
    std::u32string added = utf8::Decode(typed);
    std::erase_if(added, [](char32_t c) { return c < U' ' || c == 0x7F; });
    // At a limit of 10 with 8 characters there, a paste of 5 keeps its first 2. The min stops the
    // unsigned subtraction from wrapping when the text is already over the limit.
    if (characterLimit > 0) added = added.substr(0, characterLimit - std::min(characters.size(), characterLimit));
    characters.insert(characters.size() - std::min(afterCaret, characters.size()), added);
    text = utf8::Encode(characters);
}

void TextField::Show() {
    std::u32string characters = utf8::Decode(text);
    const std::size_t caret = characters.size() - std::min(afterCaret, characters.size());
    // The insert changes `characters` itself, so the placeholder also hides during a composition.
    label->text = utf8::Encode(characters.insert(caret, composition));
    label->caret = {caret + composition.size(), composition.size()};
    if (placeholder) placeholder->Object().SetActive(characters.empty());
}
