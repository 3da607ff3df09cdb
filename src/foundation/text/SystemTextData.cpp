/*
 * Parses the tab-separated source into entries. `LoadItemCSV` cuts it into lines and `ParseLine`
 * cuts those into fields, both through `TakeUpTo`, which shortens the view it is given.
 */
#include "foundation/text/SystemTextData.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/services/Log.h"

namespace {

/// Removes the first piece, with its separator, from `text`.
std::string_view TakeUpTo(char separator, std::string_view& text) {
    // Without a separator `find` gives `npos`, and the piece is all that remains.
    const std::string_view piece = text.substr(0, text.find(separator));
    // The cap matters for the last piece, which has no separator after it to remove.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

SystemText ParseLine(const std::string_view line) {
    std::string_view rest = line;
    const std::string_view idField = TakeUpTo('\t', rest);
    int id = 0;
    const auto [end, error] = std::from_chars(idField.data(), idField.data() + idField.size(), id);
    // Tabs are counted because a missing field would otherwise pass as an empty one. The `end`
    // check refuses an id such as "12a", where parsing stops early.
    if (std::ranges::count(line, '\t') < 2 || error != std::errc() || end != idField.data() + idField.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" should be an id and two texts, parted by tabs", line));
    }
    const std::string japanese(TakeUpTo('\t', rest));
    const std::string english(TakeUpTo('\t', rest));
    return {id, {{language::japanese, japanese}, {language::english, english}}};
}

}  // namespace

void SystemTextData::LoadItemCSV(std::string_view) {
    textList.clear();
    std::string_view rest = loadTextData;
    TakeUpTo('\n', rest);
    while (!rest.empty()) {
        std::string_view line = TakeUpTo('\n', rest);
        if (line.ends_with('\r')) line.remove_suffix(1);
        Log::Debug("{}", line);
        textList.push_back(ParseLine(line));
    }
}

const SystemText* SystemTextData::Find(int id) const {
    const auto found = std::ranges::find(textList, id, &SystemText::id);
    // The pointer goes stale when `textList` is rebuilt.
    return found == textList.end() ? nullptr : &*found;
}
