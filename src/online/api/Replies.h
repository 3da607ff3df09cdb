#pragma once

#include "foundation/time/DateTime.h"
#include "online/api/ServerRecords.h"

/// Reads what the server answers, much of which other players wrote. Each reader gives nothing for a reply that is not
/// what it should be, "error" and "maintenance" among them.
namespace replies {

/// A decimal integer of 32 bits.
std::optional<int> ReadId(std::string_view reply);
/// A decimal integer; beyond 32 bits it saturates.
std::optional<int> ReadCount(std::string_view reply);
/// Exactly "yyyyMMddHHmmss".
std::optional<DateTime> ReadTime(std::string_view reply);
std::optional<RankingDataList> ReadList(std::string_view reply);
std::optional<ServerSaveData> ReadSnapshot(std::string_view reply);
std::optional<MoveRecorderServerData> ReadMoveLog(std::string_view reply);

/// Another player's name as it is shown: valid UTF-8 on one line, cut to the space that names have.
std::string ShownName(std::string_view name);
/// The same for a profile message.
std::string ShownMessage(std::string_view message);

}  // namespace replies
