#pragma once
// Which trail the fragments that an explosion breaks off fly with.
namespace ff {

enum class ScorchType {
    Fire = 0,             // a fire trail, a smoke trail when no fire trail is free
    Smoke = 1,            // a smoke trail, a fire trail when no smoke trail is free
    Random = 2,           // one of the two orders above, even odds
    RandomOrNothing = 3,  // no trail with odds one half, otherwise as Random
};

}  // namespace ff
