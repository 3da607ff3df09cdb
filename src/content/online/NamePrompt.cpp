/*
 * Hangs a caption under the label, at 85 % of its font size (34 for a label of 40), and shows it
 * while the label's text is empty.
 */
#include "content/online/NamePrompt.h"

#include "content/kit/Kit.h"

// Size and alignment are read once, here, so set them on the label before the call.
void AddNamePrompt(Label& name, std::string_view key) {
    SceneObject& prompt = kit::Caption(name.Object(), "prompt", {}, key,
                                       {.size = name.fontSize * 0.85f, .color = theme::quietText, .align = name.horizontal})
                              .Object();
    name.Watch([&name] { return name.text.empty(); }, [&prompt](bool isEmpty) { prompt.SetActive(isEmpty); });
}
