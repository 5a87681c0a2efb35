/*
 * Turns one line of an automation script into a call on the driver. commandName cuts off the name,
 * which picks an entry of the table; CommandArguments splits what follows, and the entry's run
 * function converts the words and calls the driver. The argument limits are plain data that run
 * does not check itself: a word that is not there ends in std::out_of_range from at(), not in an
 * AutomationError. Bad words and unclosed quotes do throw AutomationError.
 */
#include "Automation/AutomationCommands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <ostream>

namespace platform {

namespace {
bool isBlank(char character) { return character == ' ' || character == '\t'; }

// Splits at blanks; a double-quoted token may hold blanks (and \" for a quote).
std::vector<std::string> tokens(std::string_view line) {
    std::vector<std::string> result;
    std::size_t index = 0;
    while (index < line.size()) {
        if (isBlank(line[index])) {
            ++index;
            continue;
        }
        std::string token;
        // A quote counts only at the start of a token: ab"c d" gives the two tokens ab"c and d".
        // An empty pair of quotes gives an empty token, the only way to write one.
        if (line[index] == '"') {
            ++index;
            while (index < line.size() && line[index] != '"') {
                // Steps over the backslash so that the character after it is taken as it is and
                // cannot close the token: "a\"b" becomes a"b. Outside quotes a backslash is an
                // ordinary character.
                if (line[index] == '\\' && index + 1 < line.size()) ++index;
                token += line[index++];
            }
            // The loop ended at the end of the line and not at a quote.
            if (index >= line.size()) throw AutomationError{"A quote is not closed"};
            ++index;
        } else {
            while (index < line.size() && !isBlank(line[index])) token += line[index++];
        }
        result.push_back(std::move(token));
    }
    return result;
}

SwipeDirection direction(const CommandArguments& arguments, std::size_t index) {
    static const std::map<std::string, SwipeDirection, std::less<>> directions = {
        {"left", SwipeDirection::left}, {"right", SwipeDirection::right},
        {"up", SwipeDirection::up},     {"down", SwipeDirection::down}};
    const auto found = directions.find(arguments[index]);
    // refuse() never returns, so the iterator is valid below.
    if (found == directions.end()) arguments.refuse();
    return found->second;
}

std::optional<ElementQuery> optionalQuery(const CommandArguments& arguments) {
    if (arguments.size() == 0) return std::nullopt;
    return ElementQuery(arguments[0]);
}

// Two words are the query and the seconds; with the query alone the wait is 10 seconds, the
// driver's own default.
double waitSeconds(const CommandArguments& arguments) { return arguments.size() == 2 ? arguments.number(1) : 10; }

// More than any text field of the app holds, each one a key press the driver makes.
constexpr int maximumBackspaces = 10'000;

using Arguments = const CommandArguments&;
using Driver = AutomationDriver&;
using Out = std::ostream&;
}  // namespace

// The line is copied, so the view passed in need not outlive this object. It is kept beside the
// words because rest() gives back text with its own spacing, which the words have lost.
CommandArguments::CommandArguments(std::string_view line, std::string usage)
    : line_(line), words_(tokens(line)), usage_(std::move(usage)) {}

double CommandArguments::number(std::size_t index) const {
    const auto& text = words_.at(index);
    double value = 0;
    // The whole word must be used up: "1.5x" stops before the x and is refused, and so are an
    // empty word and "+1", as from_chars takes no plus sign. The locale plays no part.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf", which no command can use.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw AutomationError{"'" + text + "' is not a number"};
    }
    return value;
}

int CommandArguments::count(std::size_t index, int maximum) const {
    const double value = number(index);
    // The range is checked before the cast, since converting a double that does not fit an int is
    // undefined. "2.5" is refused, while "1e3" passes as 1000 when the maximum allows it.
    if (value < 0 || value > maximum || value != std::floor(value)) {
        throw AutomationError{"'" + words_.at(index) + "' is not a whole number from 0 to " + std::to_string(maximum)};
    }
    return static_cast<int>(value);
}

// Steps over the words in the line itself instead of joining the split ones, so runs of blanks
// survive: for a line of title, two blanks, Hello, two blanks, World, rest(1) keeps both blanks
// between Hello and World. Blanks before the text are dropped, those at the end of the line stay.
std::string CommandArguments::rest(std::size_t count) const {
    const std::string_view line = line_;
    std::size_t index = 0;
    for (std::size_t word = 0; word < count; ++word) {
        while (index < line.size() && isBlank(line[index])) ++index;
        if (index < line.size() && line[index] == '"') {
            index = line.find('"', index + 1);
            index = index == std::string_view::npos ? line.size() : index + 1;
        } else {
            while (index < line.size() && !isBlank(line[index])) ++index;
        }
    }
    while (index < line.size() && isBlank(line[index])) ++index;
    std::string text(line.substr(index));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return tokens(text).at(0);
    return text;
}

void CommandArguments::refuse() const { throw AutomationError{"usage: " + usage_}; }

std::pair<std::string, std::string_view> commandName(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end])) ++end;
    const std::string name(line.substr(start, end - start));
    // No blank is needed after the sign: "#tap title" is a comment too.
    if (name.starts_with('#')) return {"", ""};
    // The rest is a view into the caller's line, so that line must stay alive while it is used. It
    // still begins with the blank after the name: "tap title" gives "tap" and " title".
    return {name, line.substr(end)};
}

const std::vector<AutomationCommand>& automationCommands() {
    // Built once, on first use. The two numbers are the fewest and the most arguments; SIZE_MAX
    // stands where the words are free text or a list of any length.
    static const std::vector<AutomationCommand> commands = {
        {"tap", "tap QUERY [X Y]", 1, 3,
         [](Arguments a, Driver driver, Out) {
             // The limits of 1 to 3 also let two words through, an X without its Y, so that case
             // is refused here.
             if (a.size() == 2) a.refuse();
             driver.tap(a[0], a.size() == 3 ? std::optional<CGPoint>({a.number(1), a.number(2)}) : std::nullopt);
         }},
        {"drag", "drag QUERY X1 Y1 X2 Y2 [SECONDS]", 5, 6,
         [](Arguments a, Driver driver, Out) {
             // The query counts as a word, so the seconds are the sixth; without them the drag
             // takes 0.3 s, the driver's default.
             driver.drag(a[0], {a.number(1), a.number(2)}, {a.number(3), a.number(4)}, a.size() == 6 ? a.number(5) : 0.3);
         }},
        {"swipe", "swipe QUERY left|right|up|down", 2, 2,
         [](Arguments a, Driver driver, Out) { driver.swipe(a[0], direction(a, 1)); }},
        {"swipe-back", "swipe-back", 0, 0, [](Arguments, Driver driver, Out) { driver.swipeBack(); }},
        {"scroll-to", "scroll-to QUERY", 1, 1, [](Arguments a, Driver driver, Out) { driver.scrollTo(a[0]); }},
        {"type", "type QUERY TEXT", 2, SIZE_MAX, [](Arguments a, Driver driver, Out) { driver.type(a[0], a.rest(1)); }},
        {"type-focused", "type-focused TEXT", 1, SIZE_MAX,
         [](Arguments a, Driver driver, Out) { driver.typeFocused(a.rest(0)); }},
        {"backspace", "backspace [COUNT]", 0, 1,
         [](Arguments a, Driver driver, Out) { driver.backspace(a.size() ? a.count(0, maximumBackspaces) : 1); }},
        {"alert", "alert TITLE", 1, SIZE_MAX, [](Arguments a, Driver driver, Out) { driver.tapAlertAction(a.rest(0)); }},
        {"prompt", "prompt KIND CHOICE", 2, 2, [](Arguments a, Driver driver, Out) { driver.answerPrompt(a[0], a[1]); }},
        {"pick", "pick FILE...", 1, SIZE_MAX,
         [](Arguments a, Driver driver, Out) {
             // Each file is a word of its own, so a name with blanks has to be quoted, unlike the
             // text of type or alert.
             std::vector<std::string> files;
             for (std::size_t index = 0; index < a.size(); ++index) files.push_back(a[index]);
             driver.pick(files);
         }},
        {"pick-cancel", "pick-cancel", 0, 0, [](Arguments, Driver driver, Out) { driver.cancelPicker(); }},
        {"advance", "advance SECONDS", 1, 1, [](Arguments a, Driver driver, Out) { driver.advance(a.number(0)); }},
        {"let-work-finish", "let-work-finish", 0, 0,
         [](Arguments, Driver driver, Out) {
             // The driver reports this with a return value and not by throwing; it is made an
             // error here so that a script cannot go on unaware.
             if (!driver.letWorkFinish()) throw AutomationError{"The app was still busy after the real-time allowance"};
         }},
        {"wait", "wait QUERY [SECONDS]", 1, 2,
         [](Arguments a, Driver driver, Out) { driver.waitFor(a[0], waitSeconds(a)); }},
        {"wait-gone", "wait-gone QUERY [SECONDS]", 1, 2,
         [](Arguments a, Driver driver, Out) { driver.waitUntilGone(a[0], waitSeconds(a)); }},
        {"dump", "dump [QUERY]", 0, 1,
         [](Arguments a, Driver driver, Out out) { out << driver.dumpText(optionalQuery(a)) << std::flush; }},
        {"dump-json", "dump-json [QUERY]", 0, 1,
         [](Arguments a, Driver driver, Out out) { out << driver.dumpJSON(optionalQuery(a)) << '\n' << std::flush; }},
        {"screenshot", "screenshot FILE.png [QUERY]", 1, 2,
         [](Arguments a, Driver driver, Out) {
             // The first word is the file; without a second one the picture is of the whole key
             // window.
             driver.screenshot(a[0], a.size() == 2 ? std::optional<ElementQuery>(a[1]) : std::nullopt);
         }},
        {"dump-rows", "dump-rows LIST", 1, 1,
         [](Arguments a, Driver driver, Out out) { out << driver.dumpRows(a[0]) << std::flush; }},
    };
    return commands;
}

}  // namespace platform
