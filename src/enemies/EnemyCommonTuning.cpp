/*
 * Builds the key lists that enemy kinds share, copies tuned values into a built enemy and places
 * its object in the level. The lists are static and handed out by reference, while Keys returns a
 * fresh joined copy.
 */
#include "src/enemies/EnemyCommonTuning.h"

#include "src/enemies/EnemyController.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

const std::vector<TuningKey>& EnemyCommonTuning::DamageKeys() {
    static const std::vector<TuningKey> keys = {{"playerDamageMain", kDamage},
                                                {"playerDamageSecondary", kDamage}};
    return keys;
}

const std::vector<TuningKey>& EnemyCommonTuning::CommonKeys() {
    static const std::vector<TuningKey> enclosure = {{"isEnclosed", kFlag}};
    // Keys copies the entries, so enclosure has to be initialised before this line.
    static const std::vector<TuningKey> keys = Keys({&DamageKeys(), &enclosure});
    return keys;
}

const std::vector<TuningKey>& EnemyCommonTuning::ProtectionKeys() {
    static const std::vector<TuningKey> keys = {{"hasProtection", kFlag}};
    return keys;
}

std::vector<TuningKey> EnemyCommonTuning::Keys(std::initializer_list<const std::vector<TuningKey>*> lists) {
    std::vector<TuningKey> keys;
    // Entries keep the order of the lists, and a key present in two lists appears twice.
    for (const auto* list : lists) keys.insert(keys.end(), list->begin(), list->end());
    return keys;
}

void EnemyCommonTuning::TuneCommon(const PlacementTuning& tuning, EnemyController& enemy) {
    tuning.Read("playerDamageMain", enemy.playerDamageMain);
    tuning.Read("playerDamageSecondary", enemy.playerDamageSecondary);
    // isEnclosed belongs to the holder above the enemy, so without a holder that key is not read.
    if (auto* holder = enemy.GetComponentInParent<EnemyDynamicHolder>())
        tuning.Read("isEnclosed", holder->isEnclosed);
}

GameObject* EnemyCommonTuning::Place(const std::string& kind, void (*build)(GameObject&),
                                     const PlacedObjectDef& placement, Transform* parent,
                                     GameObject*& figure) {
    GameObject* root = GameObject::Create(kind, parent);
    build(*root);
    root->transform()->SetPosition(placement.position);
    root->transform()->SetRotation(placement.rotation);
    // build must have created a child named Figure by now, because its transform is used at once.
    figure = root->transform()->Find("Figure")->gameObject();
    // Only the figure is mirrored, so the root keeps its own scale; any scale that build gave the
    // figure is replaced.
    figure->transform()->SetLocalScale({placement.facingLeft ? -1.0f : 1.0f, 1.0f});
    return root;
}

}  // namespace ff
