#pragma once

#include <string_view>

// To add a figure: measure it in a file of its own in this folder, declare the function here and add its row.

double FloorMs();
double StreamDrawMs();
double LogicUs();
double QuietAllocations();
double RoomDrawMs();
double ServerP99Ms();

struct Figure {
    std::string_view name;
    double (*measure)();
};

/// In the order in which they are printed.
inline constexpr Figure figures[] = {
    {"floor_ms", FloorMs},
    {"stream_draw_ms", StreamDrawMs},
    {"logic_us", LogicUs},
    {"quiet_allocations", QuietAllocations},
    {"room_draw_ms", RoomDrawMs},
    {"server_p99_ms", ServerP99Ms},
};
