#pragma once
// The game's save store: three key spaces (int, float, string; flags are ints 1 and 0) kept in
// memory and written together as one preference entry, "SaveData". Setters change memory only;
// SaveAndFlush writes the entry and the preference file (on quit, focus loss, after every scene
// load and when the language changes). Main thread only.
//
// The entry is the compact JSON record {"s":...,"i":...,"f":...}; each member joins its space's
// entries, in insertion order, as key + "&" + value with "|" between entries. Other saves depend on
// this text, so it has no escaping: keys and values holding "&" or "|" are refused. An entry that
// cannot be read in full is copied to a backup preference entry before anything can overwrite it.
#include <cstdint>
#include <map>
#include <string>

namespace ff {

class Storage {
public:
    static constexpr const char* kEntryKey = "SaveData";
    // Backup entries of damaged saves: "SaveDataDamaged", then "SaveDataDamaged1", ... for later ones.
    static constexpr const char* kBackupEntryKey = "SaveDataDamaged";

    // Getters and setters run Init first when the store is not initialised yet.
    static int GetInt(const std::string& key);             // 0 when absent
    static float GetFloat(const std::string& key);         // 0 when absent
    static std::string GetString(const std::string& key);  // "" when absent
    static bool GetBool(const std::string& key);           // only the int 1 is true

    // A key or string value holding "&" or "|" is refused with a log line; the old value stays.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);

    // In the string, int or float space. False while not initialised: boot calls Init first.
    static bool HasKey(const std::string& key);
    // Removes the key from every space; nothing while not initialised.
    static void DeleteKey(const std::string& key);

    static bool IsInitialized();
    // Reads the entry once (logging "New Save" when there is none, then "Storage init").
    static void Init();
    // Replaces the three spaces by the entry's content.
    static void Load();
    // Writes the spaces into the entry (preference file not flushed) and returns its text.
    // Before Init nothing is written, so an empty store never replaces a save it has not read.
    static std::string Save();
    static void SaveAndFlush();
    static std::string ExportSaveJson();
    // Replaces the save by the given entry text and reloads; a text that does not read in full is
    // refused (false, log line) and the current save stays.
    static bool ImportSaveJson(const std::string& json);
    // Forgets the in-memory store; the next access initialises it again from the entry.
    static void Reset();

    // A second, Base64-wrapped text form of a dictionary, unused by the save entry: entries as
    // key + "+" + value joined by "?", the UTF-8 bytes in Base64 ("" for an empty dictionary).
    template <class K, class V>
    static std::string SerializeDictionary(const std::map<K, V>& dictionary);
    // Kinds: string->int, string->string, string->float, int->string, int->int. A missing or
    // empty text gives an empty dictionary; pieces that do not read are skipped.
    template <class K, class V>
    static std::map<K, V> DeserializeDictionary(const std::string& base64);
    static std::string Base64Encode(const std::string& text);
    static std::string Base64Decode(const std::string& base64);  // "" for empty or malformed input
};

}  // namespace ff
