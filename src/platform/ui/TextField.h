#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// A line of text that the player edits, with the IME and the clipboard. It has the keyboard for as long as it is shown
/// and interactable.
class TextField : public PointerTarget {
public:
    /// Committed text only; an unfinished composition is not part of it.
    std::string text;
    /// In characters; 0 for none. It limits typing, not what code puts into `text`.
    std::size_t characterLimit = 0;
    Ref<Label> label;
    /// Shown while there is no text.
    Ref<Label> placeholder;

private:
    void Start() override;
    void OnRunningChanged(bool running) override;
    void OnDestroy() override { SetFocus(false); }

    bool IsInUse() const;
    void SetFocus(bool focus);
    void Handle(const InputEvent& event);
    void HandleKey(const std::string& key);
    void Insert(std::string_view typed);
    void Show();

    bool hasFocus = false;
    /// The caret is counted from the end, so that it stays there when code replaces the text.
    std::size_t afterCaret = 0;
    std::u32string composition;
};
