#pragma once

#include <cstdint>
#include <optional>

// The four pictures of the waiting screen's ring, from the most time left to the least.
enum class GenerationPeriod { first, second, third, last };

// The measure the picture is chosen by: (4 / minutes) x 10 in double precision; zero minutes give +infinity.
double generationPeriodMeasure(std::int64_t minutes);

// The picture of a measure: up to 2 first, below 4 second, between 4 and 6 third, above 6 last. Exactly 4 and
// exactly 6 choose none, and the screen keeps the picture it shows.
std::optional<GenerationPeriod> generationPeriod(double measure);
