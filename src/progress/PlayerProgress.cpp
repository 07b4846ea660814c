// Life cycle, the load sequence, the wallet, the level results and the hints of PlayerProgress.
#include "src/progress/PlayerProgress.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/time/Time.h"
#include "src/frame/ScenesLoader.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/SaveMigrations.h"
#include "src/progress/SaveNumberFormat.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
// Far beyond any island count; bounds the history loop against a damaged "PassedLevels".
constexpr int kMaxLevelNumber = 100'000;

// The order follows PlayerProgress::HintFlag, because LoadProgress and SetHint use the flag's
// number as the index both here and in hints. A key placed out of step would tie the later flags
// to each other's stored values.
constexpr std::array<const char*, 10> kHintKeys = {
    SaveKeys::HintOpenShop,       SaveKeys::HintOpenSkills, SaveKeys::HintSwitchWeapons,
    SaveKeys::HintOpenSkillsBook, SaveKeys::HintUseSkill,   SaveKeys::HintOpenWorldMap,
    SaveKeys::HintNextSeason,     SaveKeys::Rate5,          SaveKeys::Rate10,
    SaveKeys::RateUsClicked};

// Empty text gives 0 silently, text that does not parse gives 0 with a logged error, and a
// negative number is raised to 0: "250" reads as 250, "-5" as 0.
int64_t ReadBalance(const char* key) {
    const std::string text = Storage::GetString(key);
    if (text.empty()) return 0;
    const std::optional<int64_t> value = SaveNumberFormat::ParseInt64(text);
    if (!value) Log::Error("Stored ", key, " '", text, "' is not a whole number; 0 is used");
    return value ? std::max<int64_t>(0, *value) : 0;
}

// Decimal text is the form ReadBalance parses, and it carries the full 64-bit range.
void StoreBalance(const char* key, int64_t value) {
    Storage::SetString(key, std::to_string(value));
}
}  // namespace

// Indexes the table by the enum value, so the keys must stay in the order of EquipmentSlot.
const char* EquipmentSlotKey(EquipmentSlot slot) {
    static constexpr std::array<const char*, kEquipmentSlotCount> kKeys = {
        SaveKeys::EqWeapon1, SaveKeys::EqWeapon2, SaveKeys::EqWeapon3, SaveKeys::EqArmor,
        SaveKeys::EqHelmet,  SaveKeys::EqSkill1,  SaveKeys::EqSkill2,  SaveKeys::EqSkill3};
    return kKeys[static_cast<size_t>(slot)];
}

// The catalogues come before LoadProgress because the inventory and equipment steps look items up
// in them. Scene changes repeat only LoadProgress, so the reward and weapon variants chosen here
// stay in use.
void PlayerProgress::StartInitialize() {
    DontDestroyOnLoad(gameObject());
    Storage::Init();
    LoadCatalogues();
    LoadProgress();
    sceneStartChange = ScenesLoader::OnSceneStartChange.Subscribe([this] { LoadProgress(); });
    // Set last, since Update and OnDestroy leave mana alone until the first load is complete.
    isInited = true;
}

void PlayerProgress::LoadCatalogues() {
    freeProjectiles = Storage::GetBool(SaveKeys::FreeProjectiles);
    rewardsTables =
        CatalogueLoader::LoadRewards(freeProjectiles ? _rewardsManagerNoAmmo : _rewardsManagerDefault);
    weaponsCatalogue =
        CatalogueLoader::LoadWeaponVariant(_weaponsManagers, Storage::GetInt(SaveKeys::WeaponDBIndex));
    armorsCatalogue = CatalogueLoader::LoadArmors(_armorsManager);
    skillsCatalogue = CatalogueLoader::LoadSkills(_skillsManager);
}

// Migrations run before the first value is read. LoadLevelResults must precede LoadInventory,
// because AddNewShopItem compares the freshly counted starsAmount with each item's unlock
// threshold.
void PlayerProgress::LoadProgress() {
    Storage::Init();
    SaveMigrations::RunMigrations();
    gold = ReadBalance(SaveKeys::PlayerGold);
    gems = ReadBalance(SaveKeys::PlayerGems);
    for (size_t i = 0; i < kHintKeys.size(); ++i) hints[i] = Storage::GetBool(kHintKeys[i]);
    // These two are stored back at every load.
    SetHintOpenSkills(HintOpenSkills());
    SetHintNewSeason(HintNewSeason());
    LoadLevelResults();
    LoadInventory();
    LoadMana();
    LoadEquipment();
}

void PlayerProgress::LoadLevelResults() {
    numberPassedLevels = Storage::GetInt(SaveKeys::PassedLevels);
    levelsHistory.clear();
    starsAmount = 0;
    // Only the loop is bounded; numberPassedLevels keeps the stored value. A negative number runs
    // no iterations and leaves the history empty.
    const int last = std::min(numberPassedLevels, kMaxLevelNumber);
    if (last < numberPassedLevels) Log::Error("Stored PassedLevels ", numberPassedLevels, " is out of range");
    for (int n = 1; n <= last; ++n) {
        const float rate = Storage::GetFloat(SaveKeys::Level(n));
        levelsHistory[n] = rate;
        starsAmount += StarsForRate(rate);
    }
}

void PlayerProgress::SetGold(int64_t value) {
    gold = std::max<int64_t>(0, value);
    StoreBalance(SaveKeys::PlayerGold, gold);
}

void PlayerProgress::SetGems(int64_t value) {
    gems = std::max<int64_t>(0, value);
    StoreBalance(SaveKeys::PlayerGems, gems);
}

void PlayerProgress::AddMoney(Currency currency, int64_t amount) {
    const int64_t balance = Balance(currency);
    int64_t result = 0;
    // The balance is never negative, so only a positive amount can overflow, and the maximum is
    // the right limit. Taking more than the balance gives a negative result, which the setters
    // raise to 0.
    if (__builtin_add_overflow(balance, amount, &result)) result = std::numeric_limits<int64_t>::max();
    currency == Currency::Gold ? SetGold(result) : SetGems(result);
}

bool PlayerProgress::TrySpend(Currency currency, int64_t amount) {
    // A negative amount is refused because negating it below would add money. With a balance of
    // 100, spending 150 returns false and changes nothing, while spending 0 succeeds.
    if (amount < 0 || Balance(currency) < amount) return false;
    AddMoney(currency, -amount);
    return true;
}

void PlayerProgress::SetNumberPassedLevels(int value) {
    numberPassedLevels = value;
    Storage::SetInt(SaveKeys::PassedLevels, value);
}

// Only a better rate is recorded: after 0.7, a replay at 0.5 or 0.7 returns early. The
// passed-level count only rises here, and starsAmount is left for LoadLevelResults to recount.
void PlayerProgress::CompleteLevel(int levelNumber, float rate) {
    auto known = levelsHistory.find(levelNumber);
    if (known != levelsHistory.end() && known->second >= rate) return;
    levelsHistory[levelNumber] = rate;
    Storage::SetFloat(SaveKeys::Level(levelNumber), rate);
    if (numberPassedLevels < levelNumber) SetNumberPassedLevels(levelNumber);
}

// Each threshold is inclusive and tested from the top down: 0.7 misses 0.99 but reaches 0.66,
// giving 2 stars.
int PlayerProgress::StarsForRate(float rate) {
    if (rate >= 0.99f) return 3;
    if (rate >= 0.66f) return 2;
    if (rate >= 0.33f) return 1;
    return 0;
}

int PlayerProgress::GetStarsForLevel(int levelNumber) const {
    auto known = levelsHistory.find(levelNumber);
    return known == levelsHistory.end() ? -1 : StarsForRate(known->second);
}

void PlayerProgress::SetHint(HintFlag flag, bool value) {
    hints[static_cast<size_t>(flag)] = value;
    Storage::SetBool(kHintKeys[static_cast<size_t>(flag)], value);
}

void PlayerProgress::Update() {
    if (isInited) AdvanceManaTimer(Time::deltaTime());
}

void PlayerProgress::OnDestroy() {
    // Backdates the stored moment by the seconds already spent in the current period, so the next
    // load counts them too. With manaTimer at 600, the moment lies 600 seconds before now.
    if (isInited && !isManaFull) {
        StoreLastManaTime(Clock::NowTicks() - static_cast<int64_t>(manaTimer) * Clock::kTicksPerSecond);
    }
    Singleton<PlayerProgress>::OnDestroy();
}

}  // namespace ff
