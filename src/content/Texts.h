#pragma once

#include <map>
#include <string_view>

#include "foundation/text/SystemTextData.h"

class Asset;
class Label;
class SystemTextDataLabel;

/// The rows of assets/texts/system.tsv. The game's labels know them by id; the content asks for them by key.
class TextAssets {
public:
    TextAssets();
    explicit TextAssets(const Asset& rows);

    const SystemTextData& Table() const { return table; }
    /// Throws `AssetError` for an unknown key.
    const SystemText& Row(std::string_view key) const;

private:
    SystemTextData table;
    std::map<std::string, std::size_t, std::less<>> indexByKey;
};

int TextId(std::string_view key);
SystemTextDataRow TextRow(std::string_view key);
/// Has the label show that system text, now and after every change of language.
void Localise(Label& label, std::string_view key);
/// The same for an authored row, which the returned component holds as its `text`.
SystemTextDataLabel& Localise(Label& label, SystemTextDataRow row = {});

/// An object or table row with the members "ja" and "en". With a prefix such as "name_", "name_ja" and "name_en".
std::vector<LocalizationText> ReadTexts(const Asset& pair, std::string_view prefix = {});
SystemTextDataRow ReadTextRow(const Asset& pair, std::string_view prefix = {});
