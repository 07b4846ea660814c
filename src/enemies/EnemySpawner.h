#pragma once
// A developer's test scene helper: two buttons make swordsmen at their spawn points, a third hides
// the platform for 3 s, shows it again and 0.5 s later makes an archer on it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ff {

class EnemySpawner : public Component {
public:
    static constexpr float kPlatformHidden = 3.0f;  // s
    static constexpr float kArcherDelay = 0.5f;     // s after the platform shows again

    std::string swordsman = "Swordsman";  // template keys
    std::string archer = "Archer";
    Ref<Button> swordsmanSpawnBtn1;
    Ref<Button> swordsmanSpawnBtn2;
    Ref<Button> testArcherBtn;
    Ref<GameObject> hidingPlatform;
    Ref<Transform> swordsmanSpawnPosition1;
    Ref<Transform> swordsmanSpawnPosition2;
    Ref<Transform> archerSpawnPosition;

    void Start() override;

private:
    static void Spawn(const std::string& key, const Ref<Transform>& at);
    Routine SpawnArcher();

    Subscription sword1Clicked;
    Subscription sword2Clicked;
    Subscription archerClicked;
};

}  // namespace ff
