#pragma once

/// What the stream scene is doing. The spellings are public names.
enum class GAME_MODE { NOMAL, BATTLE };
