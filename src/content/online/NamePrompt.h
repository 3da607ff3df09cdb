#pragma once

#include <string_view>

class Label;

/// Shows that system text, quietly, in the label's place whenever the label is empty.
void AddNamePrompt(Label& name, std::string_view key);
