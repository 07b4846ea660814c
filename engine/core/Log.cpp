/*
 * Sends each line to the live captures and, if its level is high enough, to stderr. One mutex
 * guards the print level, the capture list and the writes into captured lines.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace ff {

namespace {
std::mutex logMutex;
LogLevel printLevel = LogLevel::Info;
// Points into live Capture objects, which register on construction and unregister on destruction;
// they cannot be copied, so the addresses hold.
std::vector<std::vector<std::string>*> captures;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(logMutex);
    for (auto* capture : captures) capture->push_back(line);
    if (level >= printLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(logMutex);
    printLevel = level;
}

Log::Capture::Capture() {
    std::lock_guard lock(logMutex);
    captures.push_back(&lines);
}

Log::Capture::~Capture() {
    std::lock_guard lock(logMutex);
    captures.erase(std::remove(captures.begin(), captures.end(), &lines), captures.end());
}

bool Log::Capture::Contains(const std::string& text) const { return Count(text) > 0; }

int Log::Capture::Count(const std::string& text) const {
    // Write may be appending to these lines from another thread.
    std::lock_guard lock(logMutex);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace ff
