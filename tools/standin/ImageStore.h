#pragma once

#include "standin/ImageFile.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// A generated picture, addressed as /img/<name>_<width>x<height>.<jpg|png>.
struct ImageSpec {
    static constexpr int smallestSide = 16;
    static constexpr int largestSide = 6000;

    std::string name;  // letters, digits and '-'
    int width = 0;
    int height = 0;
    ImageFormat format = ImageFormat::jpeg;

    std::string path() const;
    static std::optional<ImageSpec> parse(std::string_view path);
};

// Every image the server serves: pictures drawn on first use and kept, and enhance results put in by their orders.
class ImageStore {
public:
    std::shared_ptr<const ImageFile> picture(const ImageSpec &spec);
    void put(std::string path, ImageFile file);
    // The image at a path (a picture is drawn when first asked for); null when there is none.
    std::shared_ptr<const ImageFile> find(std::string_view path);

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const ImageFile>, std::less<>> files_;
};

}  // namespace standin
