/*
 * Settles which weapon variant this run uses and keeps the remote level and aiming records in
 * static state shared by the whole program. ChooseWeaponData picks a cached, remote or default
 * record; SetWeaponData holds a picked record and mirrors its two values to Storage, while the
 * default path writes only the cached JSON. SetBuiltInLevelCheck has to run before
 * ApplyRemoteLevelText, which passes the check to the parser.
 */
#include "src/progress/GameSession.h"

#include <string>

#include "engine/core/Log.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
constexpr RemoteWeaponData kDefaultWeaponData{true, 3};

// A function-local static is built on first use, so the order of static initialisation across
// files does not matter.
std::optional<RemoteWeaponData>& HeldWeaponData() {
    static std::optional<RemoteWeaponData> data;
    return data;
}

LevelNameCheck& BuiltInLevelCheck() {
    static LevelNameCheck check;
    return check;
}

// Remote texts of one character or less count as absent.
bool LongEnough(std::string_view text) {
    return text.size() > 1;
}
}  // namespace

const std::optional<RemoteWeaponData>& GameSession::WeaponData() {
    return HeldWeaponData();
}

void GameSession::SetWeaponData(const std::optional<RemoteWeaponData>& data) {
    if (data) {
        HeldWeaponData() = data;
    } else {
        // This also overwrites the cached JSON, so a later start reads the default back.
        UseDefaultWeaponData();
    }
    Storage::SetInt(SaveKeys::WeaponDBIndex, HeldWeaponData()->WeaponDBIndex);
    Storage::SetBool(SaveKeys::FreeProjectiles, HeldWeaponData()->FreeProjectiles);
}

void GameSession::UseDefaultWeaponData() {
    HeldWeaponData() = kDefaultWeaponData;
    Storage::SetString(SaveKeys::cachedWeaponData, kDefaultWeaponData.ToJson());
}

void GameSession::ChooseWeaponData(std::string_view remoteWeaponText) {
    const int variants = CatalogueAssets::kWeaponVariantCount;
    Storage::Init();
    if (Storage::HasKey(SaveKeys::cachedWeaponData)) {
        const std::string cached = Storage::GetString(SaveKeys::cachedWeaponData);
        const auto cachedData = LongEnough(cached) ? RemoteWeaponData::Parse(cached, variants) : std::nullopt;
        if (cachedData) {
            SetWeaponData(cachedData);
        } else {
            // A cached text that does not parse is replaced by the default; the remote text is not
            // tried, because the cache key exists.
            UseDefaultWeaponData();
        }
        return;
    }
    if (!Storage::HasKey(SaveKeys::analytics_tutorial_start) && LongEnough(remoteWeaponText)) {
        // The save could not keep such a text, so the player would lose the variant next start.
        const bool storable = remoteWeaponText.find_first_of("&|") == std::string_view::npos;
        if (!storable) Log::Warning("Remote weapon data ignored: it holds '&' or '|'");
        const auto data = storable ? RemoteWeaponData::Parse(remoteWeaponText, variants) : std::nullopt;
        if (data) {
            // Cached here because SetWeaponData writes the cache only when given no record.
            Storage::SetString(SaveKeys::cachedWeaponData, std::string(remoteWeaponText));
            SetWeaponData(data);
            return;
        }
    }
    UseDefaultWeaponData();
}

void GameSession::SetBuiltInLevelCheck(LevelNameCheck check) {
    BuiltInLevelCheck() = std::move(check);
}

void GameSession::ApplyRemoteLevelText(std::string_view json) {
    if (!LongEnough(json)) return;
    if (!BuiltInLevelCheck())
        Log::Warning("Remote level list ignored: no built-in level list to check it against");
    if (auto data = RemoteLevelData::Parse(json, BuiltInLevelCheck())) RemoteLevels = std::move(data);
}

void GameSession::ApplyRemoteAimingText(std::string_view json) {
    if (!LongEnough(json)) return;
    if (auto data = RemoteAimingData::Parse(json)) RemoteAiming = data;
}

// Storage is left alone, so the next ChooseWeaponData still finds a cached variant; the level
// check must be set again.
void GameSession::Reset() {
    CurrentLevel = 0;
    RemoteLevels.reset();
    RemoteAiming.reset();
    OpenPacksOnShopEnter = false;
    HeldWeaponData().reset();
    BuiltInLevelCheck() = nullptr;
}

}  // namespace ff
