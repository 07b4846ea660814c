#pragma once
// A problem found in a level file: where (file, stage, field) and what. The loader logs them; the
// level validator prints them and fails.
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace ff {

enum class LevelIssueKind {
    Schema,       // the file does not read: the loader refuses the level
    UnknownKind,  // an object of a kind the game does not know: the loader leaves it out
    Layout,       // a design fault only the validator looks for (overlaps, empty stages, stars)
};

struct LevelIssue {
    LevelIssueKind kind = LevelIssueKind::Schema;
    std::string file;
    int stage = -1;  // index from 0; -1 for the level as a whole
    std::string stageName;
    std::string field;  // JSON path, "stages[1].structures[0].size"
    std::string message;

    // "Level_Keep.json: stage 2 \"Gate\": stages[1].structures[0].size: must be positive"
    std::string Describe() const;
    bool operator==(const LevelIssue&) const = default;
};

// Collects issues, each once. Past kMaxListed issues a file is broken beyond reading a list, so
// further ones are only counted (Any still tells every kind found) and one closing line says so;
// checks that can find many stop once the list is Full.
class LevelIssues {
public:
    static constexpr size_t kMaxListed = 1000;

    explicit LevelIssues(std::string file) : file(std::move(file)) {}

    void Add(LevelIssueKind kind, int stage, const std::string& stageName, const std::string& field,
             const std::string& message);
    const std::vector<LevelIssue>& All() const { return issues; }
    bool Any(LevelIssueKind kind) const { return found[static_cast<size_t>(kind)]; }
    bool empty() const { return issues.empty(); }
    bool Full() const { return issues.size() >= kMaxListed; }

private:
    std::string file;
    std::vector<LevelIssue> issues;
    std::unordered_set<std::string> seen;  // Describe() and kind of every issue listed
    std::array<bool, 3> found{};
    bool closed = false;
};

}  // namespace ff
