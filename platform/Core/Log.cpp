/*
 * Sends output and warnings through one writer, whose single mutex covers prefix, text, newline
 * and flush.
 */
#include "Core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
// Created on first use, so a line can be written even while another file's static objects are
// being constructed.
std::mutex& consoleMutex() {
    static std::mutex mutex;
    return mutex;
}

void writeLine(std::FILE* stream, std::string_view prefix, std::string_view line) {
    std::lock_guard lock(consoleMutex());
    std::fwrite(prefix.data(), 1, prefix.size(), stream);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}
}  // namespace

namespace Console {
void print(std::string_view line) { writeLine(stdout, "", line); }
void warning(std::string_view line) { writeLine(stderr, "warning: ", line); }
}  // namespace Console

}  // namespace platform
