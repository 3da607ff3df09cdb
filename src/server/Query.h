#pragma once

#include <string>
#include <string_view>

/// The parameter of that name in a URL's query (what follows its "?"), decoded; empty if there is none.
std::string QueryParameter(std::string_view query, std::string_view name);
