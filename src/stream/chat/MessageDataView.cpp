/*
 * Fills a chat cell from one row, showing the badge for types other than plain.
 */
#include "stream/chat/MessageDataView.h"

#include "foundation/text/DoubleExtensions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void MessageDataView::SetData(const MessageData& row) {
    nameLabel->text = row.username;
    commentLabel->text = row.comment;
    timeLabel->text = row.time;
    // Set both ways, so a cell that showed a paid row before loses its badge for a plain one.
    hcRoot->SetActive(row.hyperChatType != MessageData::plain);
    if (row.hyperChatType == MessageData::critical) hcBG->color = hcBaseColor;
    if (row.hyperChatType == MessageData::boss) hcBG->color = hcBossColor;
    if (hcRoot->IsActiveSelf()) hcLabel->text = ToReadableString(row.hyperChat);
}
