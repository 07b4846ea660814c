#pragma once
// Mutations for the nested text formats. libFuzzer's byte mutations seldom keep brackets or tags
// balanced, so they never reach the depths at which unbounded recursion overflows the stack. Now and
// then this wraps one JSON value in many arrays, or opens many elements inside an XML element, and
// otherwise leaves the mutation to libFuzzer. A target passes it on from LLVMFuzzerCustomMutator.
#include <cstddef>
#include <cstdint>

namespace ff::fuzz {

size_t MutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned seed);
size_t MutateXml(uint8_t* data, size_t size, size_t maxSize, unsigned seed);

}  // namespace ff::fuzz
