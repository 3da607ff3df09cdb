#pragma once

#include <string>

/// Whether a host name or address is this machine's loopback, the only place where the game's calls may go without
/// HTTPS. An IPv6 address may stand in brackets.
bool IsLoopback(const std::string& host);
