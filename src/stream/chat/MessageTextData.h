#pragma once

#include <string_view>

#include "foundation/text/LocalizationText.h"

/// An authored pool of viewers' comments.
struct MessageTextData {
    std::vector<LocalizationText> textList;
    /// The source: two header lines, then a comment to a line, up to its first comma.
    std::string loadTextData;

    /// Rebuilds `textList` from `loadTextData`, as Japanese; the name is ignored.
    void LoadItemCSV(std::string_view csvFileName = {});
    void AddItem(std::string text);
    /// Marks every comment as English.
    void ChangeEng();
};
