#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuartzCore/CGGeometry.h"

// A font by PostScript name and point size. A name is available when a font file carrying it has been registered
// (registerFont), or when it is one of the system fonts ("System-Regular", "System-Medium", "System-Semibold",
// "System-Bold"). Text is set and drawn with the platform's text engine (platform::TextLayout).
class UIFont {
public:
    enum class Weight { regular, medium, semibold, bold };

    // None when no font of that name is available, as the platform's font lookup gives nil.
    static std::optional<UIFont> named(std::string_view name, CGFloat size);
    static UIFont systemFont(CGFloat size, Weight weight = Weight::regular);
    static UIFont boldSystemFont(CGFloat size) { return systemFont(size, Weight::bold); }

    // Registers every face of a TrueType, OpenType or collection file under its PostScript name; gives the names
    // registered (empty when the file holds no readable face).
    static std::vector<std::string> registerFont(const std::filesystem::path& file);
    // Makes `alias` a further name of the registered face named `name`; false when there is none.
    static bool registerFontAlias(std::string alias, std::string_view name);
    static std::vector<std::string> availableFontNames();

    const std::string& fontName() const { return name_; }
    CGFloat pointSize() const { return size_; }
    // The height of one line of text: the face's ascent and descent.
    CGFloat lineHeight() const;
    UIFont withSize(CGFloat size) const { return {name_, size}; }

    friend bool operator==(const UIFont&, const UIFont&) = default;

private:
    UIFont(std::string name, CGFloat size) : name_(std::move(name)), size_(size) {}

    std::string name_;
    CGFloat size_;
};
