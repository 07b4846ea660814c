#pragma once
// A problem found in a level file: where (file, stage, field) and what. The loader logs them; the
// level validator prints them and fails.
#include <string>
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

// Collects issues, each once.
class LevelIssues {
public:
    explicit LevelIssues(std::string file) : file(std::move(file)) {}

    void Add(LevelIssueKind kind, int stage, const std::string& stageName, const std::string& field,
             const std::string& message);
    const std::vector<LevelIssue>& All() const { return issues; }
    bool Any(LevelIssueKind kind) const;
    bool empty() const { return issues.empty(); }

private:
    std::string file;
    std::vector<LevelIssue> issues;
};

}  // namespace ff
