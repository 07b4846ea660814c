/*
 * Words a level problem as one line of text and collects the problems of one file, dropping
 * repeats and closing the list with a notice once it is full.
 */
#include "src/level/LevelIssue.h"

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
    found[static_cast<size_t>(kind)] = true;
    if (closed) return;
    if (Full()) {
        // The notice becomes entry 1001 and takes the kind of the issue that found the list full.
        issues.push_back(
            {kind, file, -1, "", "",
             "more problems follow; only the first " + std::to_string(kMaxListed) + " are listed"});
        closed = true;
        return;
    }
    LevelIssue issue{kind, file, stage, stageName, field, message};
    // The kind leads the key, so equal texts of different kinds both get listed.
    if (seen.insert(std::to_string(static_cast<int>(kind)) + issue.Describe()).second)
        issues.push_back(std::move(issue));
}

}  // namespace ff
