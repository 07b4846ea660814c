#pragma once
// Opens this game's store page and remembers that the player went there, so the map's rate-us
// prompts stop for good.
namespace ff {

class StoreRating {
public:
    static void OpenStorePage();
};

}  // namespace ff
