#pragma once
// The aim pick of the bow and gun crews: each shot's target for the animator's "Aim" blend (0 to 1,
// not degrees). After an alert the first missShots shots draw from the miss range, later ones from
// the aimed range; either bound of a range may be the larger.
namespace ff {

namespace AimPick {
// The number of miss shots, uniform in [minMissShots, maxMissShots], both bounds included.
int DrawMissShots(int minMissShots, int maxMissShots);
// The target of shot number shotIndex (counted from 1), which then moves on by one.
float Next(int& shotIndex, int missShots, float minMissAngle, float maxMissAngle, float minAimAngle,
           float maxAimAngle);
}  // namespace AimPick

}  // namespace ff
