/*
 * Turns .strings text into a key-to-value map in a single pass. parse reads entry after entry,
 * quoted and escape build each text, and take moves the shared position and line count together,
 * so an error can name the line where parsing stands. Comments and quoted texts left open are
 * reported at their opening line instead. The first error ends the parse by exception, so a caller
 * gets a whole table or none.
 */
#include "Foundation/StringsFile.h"

namespace platform {

StringsFileError::StringsFileError(std::size_t lineNumber, const std::string& problem)
    : std::runtime_error("line " + std::to_string(lineNumber) + ": " + problem), line(lineNumber) {}

namespace {

// Writes one to four bytes: a lead byte that tells the length, then six bits per continuation
// byte. U+00E9 becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29). Surrogates must not be passed in;
// unicodeEscape rejects or combines them first.
void appendUTF8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        // A leading UTF-8 byte order mark would otherwise be met where a key is expected and fail
        // the parse.
        if (text_.starts_with("\xEF\xBB\xBF")) position_ = 3;
    }

    StringsTable parse() {
        StringsTable table;
        // The text may end only here, between entries; the later skips ignore their result because
        // expect and quoted check for the end themselves.
        while (skipSpaceAndComments()) {
            std::string key = quoted("a quoted key");
            skipSpaceAndComments();
            expect('=', "'=' after the key \"" + key + "\"");
            skipSpaceAndComments();
            std::string value = quoted("a quoted value for the key \"" + key + "\"");
            skipSpaceAndComments();
            expect(';', "';' after the value of the key \"" + key + "\"");
            table.insert_or_assign(std::move(key), std::move(value));
        }
        return table;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw StringsFileError(line_, problem); }

    bool atEnd() const { return position_ >= text_.size(); }
    // Past the end this gives '\0', so looking ahead needs no bounds check. A NUL in the text
    // looks the same, so only atEnd tells the end for sure.
    char peek(std::size_t ahead = 0) const {
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
    }
    // Needs a character left, so callers check atEnd or peek first. Every step forward after the
    // constructor goes through here, which keeps line_ right.
    char take() {
        const char character = text_[position_++];
        if (character == '\n') ++line_;
        return character;
    }

    void expect(char wanted, const std::string& what) {
        if (atEnd() || peek() != wanted) fail("expected " + what);
        take();
    }

    // Skips white space and comments; false at the end of the text.
    bool skipSpaceAndComments() {
        for (;;) {
            if (atEnd()) return false;
            const char character = peek();
            if (character == ' ' || character == '\t' || character == '\n' || character == '\r') {
                take();
            } else if (character == '/' && peek(1) == '/') {
                while (!atEnd() && peek() != '\n') take();
            } else if (character == '/' && peek(1) == '*') {
                const auto startLine = line_;
                take();
                take();
                while (!atEnd() && !(peek() == '*' && peek(1) == '/')) take();
                if (atEnd()) throw StringsFileError(startLine, "a comment that is never closed");
                take();
                take();
            } else {
                // A lone '/' also lands here and then fails in the caller's quoted or expect.
                return true;
            }
        }
    }

    std::string quoted(const std::string& what) {
        if (atEnd() || peek() != '"') fail("expected " + what);
        const auto startLine = line_;
        take();
        std::string text;
        for (;;) {
            if (atEnd()) throw StringsFileError(startLine, "a quoted text that is never closed");
            const char character = take();
            if (character == '"') return text;
            if (character == '\\') {
                escape(text);
            } else {
                text += character;
            }
        }
    }

    // Called with the backslash already taken.
    void escape(std::string& text) {
        if (atEnd()) fail("an escape at the end of the file");
        const char character = take();
        switch (character) {
            case '"':
            case '\\':
                text += character;
                return;
            case 'n':
                text += '\n';
                return;
            case 't':
                text += '\t';
                return;
            case 'U':
                unicodeEscape(text);
                return;
            default:
                fail(std::string("an unknown escape \\") + character);
        }
    }

    // Takes exactly four digits, each shifting the earlier ones up by four bits: "00e9" runs 0, 0,
    // 0xE, 0xE9. The end of the text counts as a wrong digit.
    char32_t hexUnit() {
        char32_t unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char character = atEnd() ? '\0' : take();
            unit <<= 4;
            if (character >= '0' && character <= '9') {
                unit |= static_cast<char32_t>(character - '0');
            } else if (character >= 'a' && character <= 'f') {
                unit |= static_cast<char32_t>(character - 'a' + 10);
            } else if (character >= 'A' && character <= 'F') {
                unit |= static_cast<char32_t>(character - 'A' + 10);
            } else {
                fail("\\U needs four hexadecimal digits");
            }
        }
        return unit;
    }

    void unicodeEscape(std::string& text) {
        const char32_t unit = hexUnit();
        if (isLowSurrogate(unit)) fail("\\U escape of a lone low surrogate");
        if (!isHighSurrogate(unit)) {
            appendUTF8(text, unit);
            return;
        }
        if (peek() != '\\' || peek(1) != 'U') fail("\\U escape of a high surrogate without its low surrogate");
        take();
        take();
        const char32_t low = hexUnit();
        if (!isLowSurrogate(low)) fail("\\U escape of a high surrogate without its low surrogate");
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        // The largest pair gives 0x10FFFF, so four UTF-8 bytes are enough.
        appendUTF8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    }

    // A view, not a copy: the caller's text must outlive the parser.
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

StringsTable parseStringsFile(std::string_view text) { return Parser(text).parse(); }

}  // namespace platform
