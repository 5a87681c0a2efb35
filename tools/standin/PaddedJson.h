#pragma once

#include <cstddef>
#include <string>

namespace standin {

// A JSON object of an exact size, {"padding":"xx…x"}, made piece by piece so that it is never held whole.
class PaddedJson {
public:
    // At least the object's frame ({"padding":""}, 14 bytes).
    explicit PaddedJson(std::size_t bytes);

    std::size_t size() const { return bytes_; }
    // The bytes from `offset` on, `length` of them at most.
    std::string piece(std::size_t offset, std::size_t length) const;

private:
    std::size_t bytes_;
};

}  // namespace standin
