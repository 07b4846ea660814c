/*
 * Maps font family names to files and hands out open SDL_ttf fonts. Find and Fallback read the
 * table on first use; Open then resolves the family's file, reads its bytes once and opens a font
 * on them per size and outline. One shared Library holds the families, the open fonts and the file
 * bytes, and pointers tie them together: open fonts read from the bytes, and their keys hold
 * addresses of families. That is why Load closes the fonts before it clears the families, and
 * CloseAll closes them before it clears the bytes.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {

struct Library {
    bool loaded = false;
    std::map<std::string, FontFamily> families;
    std::string fallback = FontLibrary::kBuiltInFamily;
    // Keyed by family entry (stable while the table is loaded), pixel size and outline.
    std::map<std::tuple<const FontFamily*, int, int>, TTF_Font*> open;
    // Each font file's bytes, read once: fitting a text tries many sizes, each a font of its own.
    std::map<std::string, std::vector<char>> files;
};

Library& library() {
    static auto* instance = new Library();
    return *instance;
}

const FontFamily& BuiltIn() {
    static const FontFamily family{FontLibrary::kBuiltInFamily, FontLibrary::kBuiltInFile, 0};
    return family;
}

// Faces of a collection are few; a larger index is a typing error, not a face.
constexpr int kMaxFaceIndex = 255;
// A named object, so that the lookup in Load can bind a reference to either this or the table's
// entry without a copy.
const nlohmann::json kFirstFace = 0;

// Checked before a font is looked up or opened; a failed start is logged and tried again on the
// next call.
bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::Error("Text rendering could not start: ", TTF_GetError());
    return false;
}

// The largest font collections are a few tens of megabytes; anything far larger is no font.
constexpr std::uintmax_t kMaxFontFileBytes = std::uintmax_t{256} << 20;

// The bytes of a font file, read on first use; null when it cannot be read.
const std::vector<char>* FileBytes(const std::string& path) {
    Library& lib = library();
    auto found = lib.files.find(path);
    if (found != lib.files.end()) return &found->second;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxFontFileBytes) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    // The map never moves its elements, so the returned pointer stays good while other files are
    // added, until CloseAll.
    return &lib.files.emplace(path, std::move(bytes)).first->second;
}

}  // namespace

bool FontLibrary::Load(const std::string& path) {
    // Closes the fonts while their family keys still exist. Pointers to table entries from an
    // earlier Find or Fallback are invalid after the clear below.
    CloseAll();
    Library& lib = library();
    // Set even if the table turns out to be unreadable, so that Find and Fallback do not read it
    // and log again on each call.
    lib.loaded = true;
    lib.families.clear();
    lib.fallback = kBuiltInFamily;
    std::string problem;
    const std::optional<nlohmann::json> table = DataFile::LoadJson(path, problem);
    if (!table || !table->is_object() || !table->contains("families") || !(*table)["families"].is_object()) {
        Log::Error("Font table ", path, " ", table ? "has no object \"families\"" : problem,
                   "; text uses the built-in font ", kBuiltInFile);
        return false;
    }
    if (table->contains("fallback")) {
        const nlohmann::json& fallback = (*table)["fallback"];
        if (fallback.is_string()) {
            lib.fallback = fallback.get<std::string>();
        } else {
            Log::Warning("Font table ", path, ": \"fallback\" is not a family name; ", kBuiltInFamily,
                         " is used");
        }
    }
    for (const auto& [name, entry] : (*table)["families"].items()) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            Log::Warning("Font family ", name, " has no file; skipped");
            continue;
        }
        const nlohmann::json& index = entry.contains("index") ? entry["index"] : kFirstFace;
        if (!index.is_number_integer() || index.get<int64_t>() < 0 || index.get<int64_t>() > kMaxFaceIndex) {
            Log::Warning("Font family ", name, " has an \"index\" that is no face number from 0 to ",
                         kMaxFaceIndex, "; skipped");
            continue;
        }
        lib.families[name] = {name, entry["file"].get<std::string>(), index.get<int>()};
    }
    if (lib.families.empty()) {
        Log::Error("Font table ", path, " has no usable family; text uses the built-in font ", kBuiltInFile);
    } else if (!lib.families.count(lib.fallback)) {
        Log::Warning("Font table ", path, ": the fallback family ", lib.fallback, " is not in the table; ",
                     lib.families.begin()->first, " stands in");
    }
    return true;
}

const FontFamily* FontLibrary::Find(const std::string& family) {
    Library& lib = library();
    if (!lib.loaded) Load();
    auto found = lib.families.find(family);
    return found != lib.families.end() ? &found->second : Fallback();
}

const FontFamily* FontLibrary::Fallback() {
    Library& lib = library();
    if (!lib.loaded) Load();
    auto found = lib.families.find(lib.fallback);
    if (found != lib.families.end()) return &found->second;
    // The families are sorted by name, so with a fallback of "Latin" and a table of just "Korean"
    // and "Arabic" the answer is "Arabic".
    return lib.families.empty() ? &BuiltIn() : &lib.families.begin()->second;
}

std::vector<std::string> FontLibrary::FamilyNames() {
    if (!library().loaded) Load();
    std::vector<std::string> names;
    for (const auto& entry : library().families) names.push_back(entry.first);
    return names;
}

TtfFont* FontLibrary::Open(const FontFamily& family, int pixelSize, int outline) {
    if (pixelSize <= 0 || !EnsureTtf()) return nullptr;
    // The key holds the address of the family, so pass the object that Find or Fallback returned:
    // a copy would open a font of its own. A negative outline shares the entry of 0.
    auto key = std::make_tuple(&family, pixelSize, std::max(0, outline));
    Library& lib = library();
    auto found = lib.open.find(key);
    if (found != lib.open.end()) return found->second;
    const std::vector<char>* bytes = FileBytes(AssetPaths::Resolve(family.file));
    TTF_Font* font = nullptr;
    if (bytes != nullptr) {
        // The memory stream does not copy the bytes, so they must outlive the font. The cast to
        // int holds because FileBytes refuses files above 256 MiB.
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The 1 passes the stream to SDL_ttf, which closes it with the font or on failure.
        font = source != nullptr ? TTF_OpenFontIndexRW(source, 1, pixelSize, family.faceIndex) : nullptr;
    }
    if (font == nullptr) {
        Log::Error("Font ", family.file, " could not be opened: ",
                   bytes != nullptr ? TTF_GetError() : "the file cannot be read");
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    // A failure is stored as null too, so the same request does not try the file or log again
    // until CloseAll.
    lib.open[key] = font;
    return font;
}

// Opens the font at this size if need be; a font that cannot open counts as having no glyph.
bool FontLibrary::HasGlyph(const FontFamily& family, int pixelSize, char32_t codepoint) {
    TTF_Font* font = Open(family, pixelSize);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
}

void FontLibrary::CloseAll() {
    for (auto& entry : library().open) {
        if (entry.second != nullptr) TTF_CloseFont(entry.second);
    }
    library().open.clear();
    library().files.clear();
}

}  // namespace ff
