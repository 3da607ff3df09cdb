/*
 * Turns authored text into comments tagged with a language. Loading tags them as Japanese, so an
 * English pool needs `ChangeEng` after each load.
 */
#include "stream/chat/MessageTextData.h"

#include <sstream>

void MessageTextData::LoadItemCSV(std::string_view) {
    constexpr int headerLines = 2;
    textList.clear();
    std::istringstream source(loadTextData);
    std::string line;
    for (int index = 0; std::getline(source, line); ++index) {
        // Cutting at "\r" drops Windows line endings. `Hello,3` gives `Hello`, and a line with
        // neither character is kept whole.
        if (index >= headerLines) AddItem(line.substr(0, line.find_first_of(",\r")));
    }
}

void MessageTextData::AddItem(std::string text) {
    textList.push_back({language::japanese, std::move(text)});
}

void MessageTextData::ChangeEng() {
    for (LocalizationText& entry : textList) entry.lang = language::english;
}
