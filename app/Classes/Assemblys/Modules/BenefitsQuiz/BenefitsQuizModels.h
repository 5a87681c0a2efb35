#pragma once

#include <string>
#include <vector>

// One answer of a quiz question.
struct BenefitsQuizItems {
    std::string description;
    bool isSelected = false;
    // The question allows several answers; every answer of one question carries the same value.
    bool isMultiSelection = false;
};

// One question: its text and its answers in display order.
struct BenefitsQuizModel {
    std::string title;
    std::vector<BenefitsQuizItems> items;
};
