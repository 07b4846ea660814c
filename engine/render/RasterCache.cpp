/*
 * Serves decoded pictures from one process-wide cache guarded by a single mutex. Get hashes the
 * file on each call and compares that stamp with the kept entry, then copies the kept pixels or
 * runs the caller's decode and stores the result. The list holds entries in order of use, the map
 * finds them by key, and the byte total follows both.
 */
#include "engine/render/RasterCache.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <list>
#include <mutex>
#include <unordered_map>

namespace ff {

namespace {

// What the file held when it was decoded: its length and a hash of its bytes (a file rewritten
// within the file system's timestamp tick still counts as changed).
struct FileStamp {
    size_t size = 0;
    uint64_t hash = 0;
    bool operator==(const FileStamp&) const = default;
};

struct Entry {
    std::string key;
    FileStamp stamp;
    Bitmap pixels;
};

struct Cache {
    std::mutex mutex;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
    size_t bytes = 0;
    size_t budget = RasterCache::kDefaultBudgetBytes;
    size_t decodes = 0;
};

// Never freed: pictures may be loaded while other statics are destroyed.
Cache& cache() {
    static auto* instance = new Cache();
    return *instance;
}

size_t BytesOf(const Bitmap& pixels) {
    return pixels.pixels().size() * sizeof(Pixel32);
}

std::string KeyOf(const std::string& file, float scale) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, scale).ptr;
    return file + '@' + std::string(buffer, end);
}

// False when the file cannot be read: such a picture is never kept.
bool StampOf(const std::string& file, FileStamp& stamp) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    char buffer[16384];
    // A short last block sets the fail state, so gcount decides whether its bytes still count:
    // 20000 bytes come as 16384, then 3616, then none.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto count = static_cast<size_t>(in.gcount());
        for (size_t i = 0; i < count; ++i) hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
        stamp.size += count;
    }
    stamp.hash = hash;
    return true;
}

// The caller holds the mutex. The list node goes last, since its pixels and key are read first.
void Erase(Cache& c, std::list<Entry>::iterator entry) {
    c.bytes -= BytesOf(entry->pixels);
    c.byKey.erase(entry->key);
    c.entries.erase(entry);
}

void TrimToBudget(Cache& c) {
    while (c.bytes > c.budget && !c.entries.empty()) Erase(c, std::prev(c.entries.end()));
}

}  // namespace

Bitmap RasterCache::Get(const std::string& file, float scale, const std::function<Bitmap()>& decode) {
    Cache& c = cache();
    const std::string key = KeyOf(file, scale);
    FileStamp stamp;
    // Stamped before decoding, so a file rewritten in between mismatches on the next call and is
    // decoded again.
    const bool stamped = StampOf(file, stamp);
    {
        std::lock_guard lock(c.mutex);
        auto found = c.byKey.find(key);
        if (found != c.byKey.end()) {
            if (stamped && found->second->stamp == stamp) {
                c.entries.splice(c.entries.begin(), c.entries, found->second);
                return found->second->pixels;
            }
            Erase(c, found->second);
        }
        ++c.decodes;
    }
    // Runs unlocked so that threads can decode side by side; two may decode the same key, and the
    // check below keeps the first to finish.
    Bitmap pixels = decode();
    if (!stamped || pixels.empty()) return pixels;
    std::lock_guard lock(c.mutex);
    if (c.byKey.count(key) == 0) {
        c.entries.push_front({key, stamp, pixels});
        c.byKey[key] = c.entries.begin();
        c.bytes += BytesOf(pixels);
        // A picture larger than the whole budget evicts everything, itself included; the caller
        // still gets its pixels.
        TrimToBudget(c);
    }
    return pixels;
}

void RasterCache::SetBudget(size_t bytes) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.budget = bytes;
    TrimToBudget(c);
}

void RasterCache::Clear() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.entries.clear();
    c.byKey.clear();
    c.bytes = 0;
}

size_t RasterCache::Bytes() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return c.bytes;
}

size_t RasterCache::DecodeCount() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return c.decodes;
}

}  // namespace ff
