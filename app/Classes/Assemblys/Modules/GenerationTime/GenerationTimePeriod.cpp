/*
 * Chooses the ring's picture from a measure that grows as the minutes run out.
 */
#include "Assemblys/Modules/GenerationTime/GenerationTimePeriod.h"

double generationPeriodMeasure(std::int64_t minutes) { return (4.0 / static_cast<double>(minutes)) * 10; }

std::optional<GenerationPeriod> generationPeriod(double measure) {
    // Negative minutes land here too: -5 measures -8.
    if (measure <= 2) return GenerationPeriod::first;
    if (measure < 4) return GenerationPeriod::second;
    if (measure > 4 && measure < 6) return GenerationPeriod::third;
    if (measure > 6) return GenerationPeriod::last;
    return std::nullopt;
}
