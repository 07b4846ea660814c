/*
 * Turns a mangled type name into the bare class name used in log lines.
 */
#include "src/frame/SceneReference.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ff::scene_reference_detail {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    const size_t scope = name.rfind("::");
    // "ff::LevelUI" is cut after its last "::" and gives "LevelUI".
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace ff::scene_reference_detail
