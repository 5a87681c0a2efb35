#include "Automation/AutomationScript.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

namespace {
[[noreturn]] void fail(std::string message) { throw AutomationError{std::move(message)}; }

// Splits at blanks; a double-quoted token may hold blanks (and \" for a quote).
std::vector<std::string> tokens(std::string_view line) {
    std::vector<std::string> result;
    std::size_t index = 0;
    while (index < line.size()) {
        if (line[index] == ' ' || line[index] == '\t') {
            ++index;
            continue;
        }
        std::string token;
        if (line[index] == '"') {
            ++index;
            while (index < line.size() && line[index] != '"') {
                if (line[index] == '\\' && index + 1 < line.size()) ++index;
                token += line[index++];
            }
            if (index >= line.size()) fail("A quote is not closed");
            ++index;
        } else {
            while (index < line.size() && line[index] != ' ' && line[index] != '\t') token += line[index++];
        }
        result.push_back(std::move(token));
    }
    return result;
}

// The text after the command's first `count` words, unquoted when it is one quoted token.
std::string rest(std::string_view line, std::size_t count) {
    std::size_t index = 0;
    for (std::size_t word = 0; word < count; ++word) {
        while (index < line.size() && (line[index] == ' ' || line[index] == '\t')) ++index;
        if (index < line.size() && line[index] == '"') {
            index = line.find('"', index + 1);
            index = index == std::string_view::npos ? line.size() : index + 1;
        } else {
            while (index < line.size() && line[index] != ' ' && line[index] != '\t') ++index;
        }
    }
    while (index < line.size() && (line[index] == ' ' || line[index] == '\t')) ++index;
    std::string text(line.substr(index));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return tokens(text).at(0);
    return text;
}

double number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf", which no command can use.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        fail("'" + text + "' is not a number");
    }
    return value;
}

void expectCount(const std::vector<std::string>& words, std::size_t minimum, std::size_t maximum, const char* usage) {
    if (words.size() < minimum || words.size() > maximum) fail(std::string("usage: ") + usage);
}

void runLine(std::string_view line, AutomationDriver& driver, std::ostream& out) {
    const auto words = tokens(line);
    if (words.empty() || words.front().starts_with('#')) return;
    const auto& command = words.front();
    if (command == "tap") {
        expectCount(words, 2, 2, "tap ID");
        driver.tap(words[1]);
    } else if (command == "type") {
        expectCount(words, 3, SIZE_MAX, "type ID TEXT");
        driver.type(words[1], rest(line, 2));
    } else if (command == "drag") {
        expectCount(words, 6, 6, "drag ID X1 Y1 X2 Y2");
        driver.drag(words[1], {number(words[2]), number(words[3])}, {number(words[4]), number(words[5])});
    } else if (command == "swipe-back") {
        expectCount(words, 1, 1, "swipe-back");
        driver.swipeBack();
    } else if (command == "alert") {
        expectCount(words, 2, SIZE_MAX, "alert TITLE");
        driver.tapAlertAction(rest(line, 1));
    } else if (command == "prompt") {
        expectCount(words, 3, 3, "prompt KIND CHOICE");
        driver.answerPrompt(words[1], words[2]);
    } else if (command == "pick") {
        expectCount(words, 2, SIZE_MAX, "pick FILE...");
        driver.pick({words.begin() + 1, words.end()});
    } else if (command == "pick-cancel") {
        expectCount(words, 1, 1, "pick-cancel");
        driver.cancelPicker();
    } else if (command == "advance") {
        expectCount(words, 2, 2, "advance SECONDS");
        driver.advance(number(words[1]));
    } else if (command == "wait") {
        expectCount(words, 2, 3, "wait ID [SECONDS]");
        driver.waitFor(words[1], words.size() == 3 ? number(words[2]) : 10);
    } else if (command == "dump") {
        expectCount(words, 1, 1, "dump");
        out << driver.dumpText() << std::flush;
    } else if (command == "dump-json") {
        expectCount(words, 1, 1, "dump-json");
        out << driver.dumpJSON() << '\n' << std::flush;
    } else {
        fail("Unknown command '" + command + "'");
    }
}
}  // namespace

namespace AutomationScript {

int run(std::istream& script, AutomationDriver& driver, std::ostream& out, std::ostream& errors) {
    std::string line;
    for (std::size_t number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            runLine(line, driver, out);
        } catch (const AutomationError& error) {
            errors << "script line " << number << ": " << error.message << std::endl;
            return 1;
        }
    }
    return 0;
}

}  // namespace AutomationScript

}  // namespace platform
