#pragma once
// The one logger. Game and engine code never print directly; tests capture lines here.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace ff {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... Args>
    static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
    template <class... Args>
    static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
    template <class... Args>
    static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

    static void Write(LogLevel level, const std::string& line);

    // Lines below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);

    // Collects every line written while it lives; tests use it to check diagnostics.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& Lines() const { return lines; }
        bool Contains(const std::string& text) const;
        int Count(const std::string& text) const;

    private:
        std::vector<std::string> lines;
    };

private:
    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        (out << ... << args);
        return out.str();
    }
};

}  // namespace ff
