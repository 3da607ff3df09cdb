/*
 * Keeps the chat's rows and serves them to the scroll list. `CreateData` drops the oldest row when
 * the chat is full, adds a new one, has it read aloud and reloads the list, which gets its row
 * count, sizes and cells from this object. The list therefore needs its source set before the
 * first reload.
 */
#include "stream/chat/MessageDataManager.h"

#include "foundation/save/SequenceExtensions.h"
#include "foundation/time/DateTime.h"
#include "stream/chat/MessageDataView.h"
#include "stream/chat/VoiceManager.h"

void MessageDataManager::Start() {
    scroller->SetSource(*this);
    // A throwaway row makes the first cell now, rather than in the middle of the player's tapping.
    CreateData(MessageData::plain, 0, true);
    data.clear();
    UpdateData();
}

void MessageDataManager::CreateData(int hyperChatType, double hyperChat, bool initCreate) {
    // With `rowMax` at 3 the chat counts as full at 4 rows, so it grows to 4 and then swaps the
    // oldest for the newest.
    if (IsFull()) data.erase(data.begin());
    const DateTime now = DateTime::Now();
    data.push_back({.time = fmt::format("{:02}:{:02}", now.Hour(), now.Minute()),
                    .comment = RandomComment(),
                    .hyperChatType = hyperChatType,
                    .hyperChat = hyperChat});
    if (!initCreate) VoiceManager::Instance()->PlayVoice(data.back().comment);
    UpdateData();
}

std::string MessageDataManager::RandomComment() const {
    const int lang = CurrentLanguage();
    std::vector<const std::string*> pool;
    for (const LocalizationText& entry : (lang == language::japanese ? messageDataJa : messageDataEn).textList) {
        // Languages other than Japanese share the second list, but an entry must also carry the
        // current language. One without entries leaves the pool empty, and the comment is blank.
        if (entry.lang == lang) pool.push_back(&entry.text);
    }
    return pool.empty() ? "" : *SequenceExtensions::RandomAt(pool) + " ";
}

void MessageDataManager::UpdateData() {
    scroller->ReloadData(IsFull() ? 1 : 0);
}

float MessageDataManager::GetCellViewSize(ScrollList&, int index) {
    // Goes by the type alone: a critical or boss row is tall even when its amount is 0.
    return data[index].hyperChatType > MessageData::plain ? cellSizeHC : cellSizeBase;
}

CellView& MessageDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<MessageDataView>(cellViewTemplate, index);
    cell.SetData(data[index]);
    cell.clickEvent = [this](CellView& clicked) { CellClickEvent(clicked); };
    return cell;
}
