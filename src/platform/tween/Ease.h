#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce };

/// Maps a share of the time, 0 to 1, to a share of the way; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);
