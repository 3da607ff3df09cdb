#pragma once

#include <optional>

#include "platform/services/Bytes.h"

/// The standard alphabet, padded, on one line.
namespace base64 {

std::string Encode(ByteView bytes);
/// White space is skipped. Nothing for any other text that is not Base64.
std::optional<Bytes> Decode(std::string_view text);

}  // namespace base64
