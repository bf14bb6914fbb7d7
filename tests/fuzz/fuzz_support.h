// What every fuzz target shares: one sandbox for the whole run, and checks whose failure is a
// finding.
//
//     extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
//     {
//         fuzz::Surroundings();
//         const auto value = Parse(fuzz::Bytes(data, size));
//         fuzz::Require(!value || Parse(Format(*value)) == value, "a value survives formatting");
//         return 0;
//     }
#pragma once

#include "tests/fixtures/sandbox.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Made at the first call, and the current directory from then on. Its files are removed when the
// process ends. An input that makes the program end is a finding.
fixtures::Sandbox& Surroundings();
// The same for a sandbox of the caller's, which must live as long as the process.
void Watch(fixtures::Sandbox& sandbox);

// Removes everything from the current directory.
void ClearDirectory();

// Takes DOS and host paths, and makes the directories that are missing.
void Put(std::string_view path, std::string_view bytes);

std::string_view Bytes(const std::uint8_t* data, std::size_t size);

// Says what failed and aborts, which the fuzzer reports with the input.
void Require(bool condition, std::string_view what);

} // namespace fuzz
