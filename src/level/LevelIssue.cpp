#include "src/level/LevelIssue.h"

#include <algorithm>

namespace ff {

std::string LevelIssue::Describe() const {
    std::string text = file + ": ";
    if (stage >= 0) {
        text += "stage " + std::to_string(stage + 1);
        if (!stageName.empty()) text += " \"" + stageName + "\"";
        text += ": ";
    }
    if (!field.empty()) text += field + ": ";
    return text + message;
}

void LevelIssues::Add(LevelIssueKind kind, int stage, const std::string& stageName, const std::string& field,
                      const std::string& message) {
    LevelIssue issue{kind, file, stage, stageName, field, message};
    if (std::find(issues.begin(), issues.end(), issue) == issues.end()) issues.push_back(std::move(issue));
}

bool LevelIssues::Any(LevelIssueKind kind) const {
    return std::any_of(issues.begin(), issues.end(),
                       [kind](const LevelIssue& issue) { return issue.kind == kind; });
}

}  // namespace ff
