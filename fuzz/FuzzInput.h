#pragma once
// What the fuzz targets share: the fuzzer's bytes as text, a scratch file for the readers that take a
// path, and a private data folder for the preference store. Both live in a folder of this process
// under the system temp folder (scripts/fuzz.sh points TMPDIR at a memory-backed folder).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ff::fuzz {

std::string_view Text(const uint8_t* data, size_t size);

// Replaces the scratch file's content by the bytes; its path ends in `extension` (".json", ".xml").
std::string WriteScratchFile(const uint8_t* data, size_t size, std::string_view extension);

// Points the preference store at an empty folder of this process.
void UsePrivateDataFolder();

}  // namespace ff::fuzz
