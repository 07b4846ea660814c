/*
 * Keeps the count of a boss's points and plays the loss of hearts to match it. Setup counts the
 * hearts and opens them, ReduceHp starts a routine that waits for the bar to be set up and idle
 * before it takes points, and KillBoss empties what is left at once and closes the panel. Hearts
 * are lost from the end of the row toward its start. Infantry code reaches the same three calls
 * through EnemyHooks, which the registered instance fills and later clears.
 */
#include "src/vehicles/BossHealthUI.h"

#include <algorithm>

#include "src/enemies/EnemyHooks.h"
#include "src/menus/UIEffects.h"

namespace ff {

void BossHealthUI::Awake() {
    Singleton<BossHealthUI>::Awake();
    // A second bar leaves here with ownsHooks still false, so its destruction does not clear the
    // hooks of the registered one.
    if (Instance() != this) return;
    // The infantry's ogre reaches the bar through these hooks: the foot enemies sit below this
    // subsystem and never include it.
    ownsHooks = true;
    EnemyHooks& hooks = EnemyHooks::Get();
    hooks.bossBarSetup = [](int hp) {
        if (BossHealthUI* bar = Instance()) bar->Setup(hp);
    };
    hooks.bossBarReduceHp = [](int damage) {
        if (BossHealthUI* bar = Instance()) bar->ReduceHp(damage);
    };
    hooks.bossBarKill = [] {
        if (BossHealthUI* bar = Instance()) bar->KillBoss();
    };
}

void BossHealthUI::OnDestroy() {
    if (ownsHooks) {
        EnemyHooks& hooks = EnemyHooks::Get();
        hooks.bossBarSetup = nullptr;
        hooks.bossBarReduceHp = nullptr;
        hooks.bossBarKill = nullptr;
    }
    Singleton<BossHealthUI>::OnDestroy();
}

void BossHealthUI::CountHearts(int hp) {
    const int slots = static_cast<int>(heartAnims.size());
    remainingHp = hp;
    halvesMode = hp > kHalvesAbove;
    // 8 points give four hearts of two halves; 5 points give five whole hearts. Only the heart
    // count is clamped to the slots, while remainingHp keeps the full number.
    heartCount = std::clamp(halvesMode ? hp / 2 : hp, 0, slots);
    if (halvesMode) hearts.assign(static_cast<size_t>(heartCount), BossHeart{});
    // Only the hearts in use take a place in the row; they grow in from nothing.
    for (int i = 0; i < slots; ++i) {
        if (GameObject* heart = HeartObject(i)) {
            heart->SetActive(i < heartCount);
            heart->transform()->SetLocalScale({0.0f, 0.0f});
        }
    }
}

void BossHealthUI::Setup(int hp) {
    // isSetUp is not reset after a boss dies, so a later boss takes this branch and gets its
    // hearts rebuilt one by one.
    if (isSetUp) {
        CountHearts(hp);
        StartCoroutine(ShowHeartsRoutine());
        return;
    }
    CountHearts(hp);
    // Raised before the transition starts, so damage that was waiting for the setup goes on
    // waiting until OpenHearts lowers it.
    isAnimating = true;
    isSetUp = true;
    // The transition may outlive the bar, so its callback holds a Ref and tests it.
    Ref<BossHealthUI> self = this;
    UIEffects::PanelOpenTransition(background.Get(), 1, 0.0f, [self] {
        if (self) self->OpenHearts();
    });
}

void BossHealthUI::OpenHearts() {
    for (int i = 0; i < heartCount; ++i) UIEffects::PanelOpenTransition(HeartObject(i), 1, i * kHeartStagger);
    isAnimating = false;
}

Routine BossHealthUI::ShowHeartsRoutine() {
    isAnimating = true;
    for (int i = 0; i < heartCount; ++i) {
        co_await WaitForSeconds{kRebuildStep};
        // The stagger adds to the wait: heart 2 is reached after 1.5 s and opens 0.2 s later.
        UIEffects::PanelOpenTransition(HeartObject(i), 1, i * kHeartStagger);
        if (Animator* anim = heartAnims[static_cast<size_t>(i)].Get()) {
            // Returns the animator to its starting state, since the previous boss may have left
            // the heart lost; the zero-length update applies that pose at once.
            anim->Rebind();
            anim->Update(0.0f);
        }
    }
    isAnimating = false;
}

void BossHealthUI::ReduceHp(int damage) { StartCoroutine(ReduceHpRoutine(damage)); }

Routine BossHealthUI::ReduceHpRoutine(int damage) {
    // The routine dies with the bar, so the waits may hold the bar itself; a capture with a
    // destructor would trip g++ 12's coroutine temporaries.
    auto setUp = [this] { return IsSetUp(); };
    // Waiting for idle alone would not do: a bar that was never set up is idle too.
    co_await WaitUntil(setUp);
    auto idle = [this] { return IsIdle(); };
    co_await WaitUntil(idle);
    if (halvesMode) {
        LoseHalves(damage);
    } else {
        // With 4 points left, a damage of 2 plays hearts 3 and 2. Damage beyond the points left
        // stops at heart 0.
        LoseWholeHearts(remainingHp - 1, remainingHp - damage);
    }
    remainingHp -= damage;
}

void BossHealthUI::LoseHalves(int damage) {
    for (int point = 0; point < damage; ++point) {
        // The reverse search finds the last heart that still has a half. From four full hearts, 3
        // points take heart 3's right half, its left half, then heart 2's right half.
        auto withHalf = std::find_if(hearts.rbegin(), hearts.rend(), [](const BossHeart& heart) {
            return heart.hasLeftHalf || heart.hasRightHalf;
        });
        if (withHalf == hearts.rend()) return;
        // Turns the reverse iterator into a forward index: for the last of four hearts the
        // distance to rend is 4, giving 3.
        const int index = static_cast<int>(hearts.rend() - withHalf) - 1;
        if (withHalf->hasRightHalf) {
            withHalf->hasRightHalf = false;
            PlayLose(index, true, false);
        } else {
            withHalf->hasLeftHalf = false;
            PlayLose(index, false, true);
        }
    }
}

void BossHealthUI::LoseWholeHearts(int from, int downTo) {
    for (int i = from; i >= std::max(0, downTo); --i) PlayLose(i, true, true);
}

void BossHealthUI::KillBoss() {
    if (halvesMode) {
        for (int i = static_cast<int>(hearts.size()) - 1; i >= 0; --i) {
            BossHeart& heart = hearts[static_cast<size_t>(i)];
            // Only the halves still present play their loss; those shot away earlier are not
            // played again.
            PlayLose(i, heart.hasRightHalf, heart.hasLeftHalf);
            heart = {false, false};
        }
    } else {
        LoseWholeHearts(remainingHp - 1, 0);
    }
    UIEffects::PanelCloseTransition(background.Get(), 1, kCloseDelay);
}

void BossHealthUI::PlayLose(int heart, bool right, bool left) {
    if (heart < 0 || heart >= heartCount) return;
    Animator* anim = heartAnims[static_cast<size_t>(heart)].Get();
    if (!anim) return;
    // The halves sit on separate layers, so a whole heart can lose both at the same time.
    if (right) anim->Play(kLoseRight, kRightLayer, 0.0f);
    if (left) anim->Play(kLoseLeft, kLeftLayer, 0.0f);
}

GameObject* BossHealthUI::HeartObject(int heart) const {
    if (heart < 0 || heart >= static_cast<int>(heartAnims.size())) return nullptr;
    Animator* anim = heartAnims[static_cast<size_t>(heart)].Get();
    return anim ? anim->gameObject() : nullptr;
}

}  // namespace ff
