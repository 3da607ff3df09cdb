#pragma once

#include <string_view>

// To add a figure: measure it in a file of its own in this folder, declare the function here and add its row.

double FloorMs();
double StreamDrawMs();
double RoomDrawMs();
double LogicUs();
double QuietAllocations();
double ServerP99Ms();
double ServerHandshakeFloodMs();
double ServerReadBesideWritesMs();
double StartMs();
double SceneChangeMs();
double WorstOpenMs();
double MemoryMb();
double GrowthKb();

double TitleDrawnAtMs();
double EmptyWindowMb();
double WholeGameMb();
double PlayedHourKb();

struct Figure {
    std::string_view name;
    double (*measure)();
    /// Only a step towards another figure, which takes it in a fresh process. It is printed when asked for by name.
    bool isStep = false;
};

/// In the order in which they are printed.
inline constexpr Figure figures[] = {
    {"floor_ms", FloorMs},
    {"stream_draw_ms", StreamDrawMs},
    {"room_draw_ms", RoomDrawMs},
    {"logic_us", LogicUs},
    {"quiet_allocations", QuietAllocations},
    {"server_p99_ms", ServerP99Ms},
    {"server_handshake_flood_ms", ServerHandshakeFloodMs},
    {"server_read_beside_writes_ms", ServerReadBesideWritesMs},
    {"start_ms", StartMs},
    {"scene_change_ms", SceneChangeMs},
    {"worst_open_ms", WorstOpenMs},
    {"memory_mb", MemoryMb},
    {"growth_kb", GrowthKb},
    {"title_drawn_at_ms", TitleDrawnAtMs, true},
    {"empty_window_mb", EmptyWindowMb, true},
    {"whole_game_mb", WholeGameMb, true},
    {"played_hour_kb", PlayedHourKb, true},
};
