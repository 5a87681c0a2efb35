/*
 * Models a string whose attributes are kept as a flat list of runs beside the UTF-8 text. The
 * mutable subclass only appends runs, without splitting or merging them, and lookup goes through
 * the list so that later runs override earlier ones. Positions count code points, so they can't be
 * used as byte offsets into the string.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"

// Half-open: location 2 with length 3 covers 2, 3 and 4, and length 0 covers nothing.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;
    friend bool operator==(const NSRange&, const NSRange&) = default;
};

using NSAttributedStringKey = std::string;
inline const NSAttributedStringKey NSKernAttributeName = "NSKern";
inline const NSAttributedStringKey NSFontAttributeName = "NSFont";
inline const NSAttributedStringKey NSForegroundColorAttributeName = "NSColor";

using NSAttributeValue = std::variant<double, std::string, UIColor, UIFont>;

// Text with attributes over ranges. Lengths and ranges count Unicode code points.
class NSAttributedString {
public:
    struct Run {
        NSRange range;
        NSAttributedStringKey key;
        NSAttributeValue value;
        friend bool operator==(const Run&, const Run&) = default;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string string) : string_(std::move(string)) {}

    const std::string& string() const { return string_; }
    std::size_t length() const;
    // The value of the last run of `key` that covers the code point at `index`.
    std::optional<NSAttributeValue> attribute(const NSAttributedStringKey& key, std::size_t index) const;
    // In the order added, which decides which run wins where two of one key overlap.
    const std::vector<Run>& runs() const { return runs_; }

    // Compares the runs as stored, so two strings that look alike but were built from different
    // runs are unequal.
    friend bool operator==(const NSAttributedString&, const NSAttributedString&) = default;

protected:
    std::string string_;
    std::vector<Run> runs_;
};

class NSMutableAttributedString : public NSAttributedString {
public:
    using NSAttributedString::NSAttributedString;
    explicit NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}

    // The range is stored as given, not checked against the text's length.
    void addAttribute(const NSAttributedStringKey& key, NSAttributeValue value, NSRange range) {
        runs_.push_back({range, key, std::move(value)});
    }
};

inline std::size_t NSAttributedString::length() const {
    std::size_t count = 0;
    // Counts the bytes that start a character: "é" has two bytes and adds 1.
    for (const unsigned char byte : string_) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

inline std::optional<NSAttributeValue> NSAttributedString::attribute(const NSAttributedStringKey& key,
                                                                     std::size_t index) const {
    std::optional<NSAttributeValue> found;
    for (const auto& run : runs_) {
        if (run.key == key && index >= run.range.location && index < run.range.location + run.range.length) {
            // No early exit, so a later run that covers the index replaces this one.
            found = run.value;
        }
    }
    return found;
}
