#pragma once
// Add-ons on an Explodable's object that hear when its pieces have been cut.
#include <random>
#include <vector>

#include "engine/core/GameObject.h"

namespace ff {

class ExplodableAddon : public Component {
public:
    // The pieces just cut by the Explodable on this object; rng is the cut's own generator, so a
    // seeded cut stays repeatable.
    virtual void OnFragmentsGenerated(const std::vector<GameObject*>& pieces, std::mt19937& rng) = 0;
};

// Gives every piece an Explodable of its own, cut at once, so that pieces can break again.
class ExplodableFragments : public ExplodableAddon {
public:
    void OnFragmentsGenerated(const std::vector<GameObject*>& pieces, std::mt19937& rng) override;
};

}  // namespace ff
