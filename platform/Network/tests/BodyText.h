#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A body's bytes as text, to compare with what the test expects.
inline std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
