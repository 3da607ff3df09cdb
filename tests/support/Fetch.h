#pragma once

#include "desktop/net/CurlHttp.h"

/// Sends one request through the desktop's client, and waits for it.
inline HttpTransfer Fetch(const HttpRequest& request, const std::string& authorities = {}) {
    CurlHttp client({.patience = std::chrono::seconds(30), .authorities = authorities});
    const auto transfer = client.Send(request);
    client.Poll();
    return *transfer;
}
