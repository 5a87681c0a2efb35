#pragma once

#include <compare>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// An address as the platform's URL type keeps it: the text it was made from, split into the parts of the generic
// syntax (scheme://authority/path?query#fragment). A text is a URL when it is a non-empty URI reference whose
// characters are all allowed there (percent escapes must be complete); relative references count, as they do on the
// platform.
class URL {
public:
    static std::optional<URL> fromString(std::string_view text);
    static URL fileURL(const std::filesystem::path& path);

    const std::string& absoluteString() const { return text_; }
    const std::string& scheme() const { return scheme_; }
    // The host without user information or port; empty when the URL has no authority.
    const std::string& host() const { return host_; }
    std::optional<int> port() const { return port_; }
    const std::string& path() const { return path_; }
    const std::optional<std::string>& query() const { return query_; }
    const std::optional<std::string>& fragment() const { return fragment_; }
    bool isFileURL() const { return scheme_ == "file"; }
    // The file system path of a file URL, percent escapes decoded.
    std::filesystem::path filePath() const;

    // Appends one path component, adding a "/" only when the path does not already end in one; an empty component
    // leaves the URL unchanged. The component is appended as it is, not escaped.
    URL appendingPathComponent(std::string_view component) const;
    // The same URL with `query` as its query (replacing any query it had).
    URL withQuery(std::string_view query) const;

    friend bool operator==(const URL& left, const URL& right) { return left.text_ == right.text_; }
    friend auto operator<=>(const URL& left, const URL& right) { return left.text_ <=> right.text_; }

private:
    explicit URL(std::string text);
    static std::string compose(std::string_view scheme, const std::optional<std::string>& authority,
                               std::string_view path, const std::optional<std::string>& query,
                               const std::optional<std::string>& fragment);

    std::string text_;
    std::string scheme_;
    std::optional<std::string> authority_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
    bool malformedPort_ = false;
};

// Percent-encoding as form encoders use it: every byte except A-Z a-z 0-9 - . _ ~ becomes %XX (a blank is %20).
std::string percentEncoded(std::string_view text);
std::string percentDecoded(std::string_view text);
