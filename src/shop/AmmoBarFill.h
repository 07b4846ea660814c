#pragma once
// How far the fill of a segmented ammunition bar reaches for a number of shots. The drawn bars do
// not spread their segments evenly over the picture, so the stops are measured per bar; they
// belong to the gauge pictures (hud/gauge_frame_n.svg over hud/gauge_fill.svg) and must be
// measured again if those pictures change.
namespace ff::AmmoBarFill {

inline constexpr int kMinSegments = 1;
inline constexpr int kMaxSegments = 7;

// The fill amount (0 to 1) of a bar of segments segments showing shots shots: full at or above
// the segment count, empty at 0 or below, full for a bar without measured stops.
float Target(int shots, int segments);

}  // namespace ff::AmmoBarFill
