/*
 * Supplies the two failures the promise library raises on its own, each built by a named maker and
 * distinguished by kind.
 */
#pragma once

#include <string>

// The errors the promise library itself produces.
struct PromiseError {
    enum class Kind { timeout, cancelled };
    Kind kind;

    static PromiseError timeout() { return {Kind::timeout}; }
    static PromiseError cancelled() { return {Kind::cancelled}; }

    std::string description() const {
        return kind == Kind::timeout ? "The promise timed out" : "The promise was cancelled";
    }
};
