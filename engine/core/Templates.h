#pragma once
// Templates (prefabs): object trees built by factory functions registered under a key. A loaded
// template is an asset object: it never runs and is not part of any scene; games make copies of it
// with Instantiate. Templates are reference counted and destroyed when the last holder releases.
#include <functional>
#include <string>
#include <vector>

namespace ff {

class GameObject;

class Templates {
public:
    // Builds the template's tree under root (root is named after the key).
    using Builder = std::function<void(GameObject& root)>;

    static void Register(const std::string& key, Builder builder);
    static bool Has(const std::string& key);
    static std::vector<std::string> Keys();

    // Takes a reference on the template, building it on first use; null (and a log line) for an
    // unknown key.
    static GameObject* Acquire(const std::string& key);
    static bool IsLoaded(const std::string& key);
    static void Release(const std::string& key);
    // Builds a live copy at once, without keeping the template.
    static GameObject* Create(const std::string& key);

    // Drops every loaded template and every registration (engine shutdown, tests).
    static void Clear();
};

}  // namespace ff
