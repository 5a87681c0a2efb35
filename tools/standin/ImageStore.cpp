/*
 * Turns picture addresses into specs and back, and keeps the served images in a map by path. A
 * lookup first tries to read the path as a spec, whose picture is drawn if it is not stored yet;
 * other paths are found only if put() stored them. Images are handed out as shared pointers to
 * constant files, so a reader keeps its image even when put() replaces the entry.
 */
#include "standin/ImageStore.h"

#include "standin/ImageFactory.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace standin {

std::string ImageSpec::path() const {
    return "/img/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + "." +
           std::string(extensionOf(format));
}

std::optional<ImageSpec> ImageSpec::parse(std::string_view path) {
    constexpr std::string_view folder = "/img/";
    const auto dot = path.rfind('.');
    const auto underscore = path.rfind('_');
    // Searching from the end finds the separators of the size and extension. These checks also
    // keep the substr lengths below from wrapping around: the underscore must lie after the folder
    // and before the dot.
    if (!path.starts_with(folder) || dot == std::string_view::npos || underscore == std::string_view::npos ||
        underscore < folder.size() || underscore > dot) {
        return std::nullopt;
    }
    ImageSpec spec;
    spec.name = path.substr(folder.size(), underscore - folder.size());
    const std::string_view extension = path.substr(dot + 1);
    if (extension != "jpg" && extension != "png") return std::nullopt;
    spec.format = extension == "png" ? ImageFormat::png : ImageFormat::jpeg;
    const std::string_view size = path.substr(underscore + 1, dot - underscore - 1);
    const auto cross = size.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto side = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops quietly at the first character that is no digit, so the end is compared
        // too: "512" passes, while "512a" and the "768x2" left from "512x768x2" do not.
        if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size()) return std::nullopt;
        if (value < smallestSide || value > largestSide) return std::nullopt;
        return value;
    };
    const auto width = side(size.substr(0, cross));
    const auto height = side(size.substr(cross + 1));
    // An underscore in the name is refused as well, so "/img/a_b_64x64.png" is no spec although
    // its size is valid.
    const bool plainName = !spec.name.empty() && std::all_of(spec.name.begin(), spec.name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-';
    });
    if (!width || !height || !plainName) return std::nullopt;
    spec.width = *width;
    spec.height = *height;
    return spec;
}

std::shared_ptr<const ImageFile> ImageStore::picture(const ImageSpec &spec) {
    // The key is rebuilt from the spec, so "0512x768" and "512x768" share one entry.
    const std::string path = spec.path();
    {
        std::lock_guard lock(mutex_);
        if (auto found = files_.find(path); found != files_.end()) return found->second;
    }
    // Drawn outside the lock so that other requests are not held up; a picture drawn twice is the same picture.
    auto file = std::make_shared<const ImageFile>(drawPicture(spec.name, spec.width, spec.height, spec.format));
    std::lock_guard lock(mutex_);
    // If another thread stored the picture meanwhile, emplace keeps that one and this copy is
    // discarded, so both callers share the same file.
    return files_.emplace(path, std::move(file)).first->second;
}

void ImageStore::put(std::string path, ImageFile file) {
    std::lock_guard lock(mutex_);
    files_.insert_or_assign(std::move(path), std::make_shared<const ImageFile>(std::move(file)));
}

std::shared_ptr<const ImageFile> ImageStore::find(std::string_view path) {
    // This must come before the lock: picture() takes the same mutex, which is not recursive.
    if (auto spec = ImageSpec::parse(path)) return picture(*spec);
    std::lock_guard lock(mutex_);
    auto found = files_.find(path);
    return found == files_.end() ? nullptr : found->second;
}

}  // namespace standin
