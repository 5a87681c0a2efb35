#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "ImageIO/ImageCodec.h"
#include "LoopbackServer.h"

// A loopback server of pictures: GET /img/NAME_WxH.jpg answers a JPEG of that size, /page a web page, anything else
// 404. The reply for one name can be held back until the test lets it go.
class PictureServer {
public:
    PictureServer() {
        server_.respondWith([this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/page") return response.set_content("<html><body>Hello</body></html>", "text/html");
            const auto asked = parsePicturePath(request.path);
            if (!asked) {
                response.status = 404;
                return;
            }
            waitUnlessHeld(asked->name);
            const auto jpeg = platform::ImageCodec::encodeJPEG(picture(asked->width, asked->height), 0.8);
            response.set_content(std::string(jpeg.begin(), jpeg.end()), "image/jpeg");
        });
    }
    ~PictureServer() { letGo(); }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    URL pictureURL(const std::string& name, int width, int height) const {
        return server_.url("/img/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".jpg");
    }
    URL url(std::string_view pathAndQuery) const { return server_.url(pathAndQuery); }

    std::size_t pictureRequests() const {
        std::size_t count = 0;
        for (const auto& request : server_.received()) count += request.target.starts_with("/img/");
        return count;
    }

    // The picture of that name is answered only once letGo is called.
    void holdBack(const std::string& name) {
        std::lock_guard lock(mutex_);
        held_.insert(name);
    }
    void letGo() {
        {
            std::lock_guard lock(mutex_);
            held_.clear();
        }
        released_.notify_all();
    }

private:
    struct PicturePath {
        std::string name;
        int width;
        int height;
    };
    // "/img/NAME_WxH.jpg", NAME of letters and dashes, W and H of digits.
    static std::optional<PicturePath> parsePicturePath(const std::string& path) {
        char name[64];
        int width = 0;
        int height = 0;
        int end = 0;
        if (std::sscanf(path.c_str(), "/img/%63[A-Za-z-]_%d%*[x]%d.jpg%n", name, &width, &height, &end) != 3 ||
            static_cast<std::size_t>(end) != path.size() || width <= 0 || height <= 0) {
            return std::nullopt;
        }
        return PicturePath{name, width, height};
    }

    void waitUnlessHeld(const std::string& name) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return !held_.contains(name); });
    }

    // A left-to-right ramp, so that a resized picture is not uniform.
    static platform::Bitmap picture(int width, int height) {
        platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
        for (std::size_t pixel = 0; pixel < bitmap.rgba.size() / 4; ++pixel) {
            const auto shade = static_cast<std::uint8_t>(255 * (pixel % std::size_t(width)) / std::size_t(width));
            bitmap.rgba[pixel * 4] = shade;
            bitmap.rgba[pixel * 4 + 1] = 128;
            bitmap.rgba[pixel * 4 + 2] = 255 - shade;
            bitmap.rgba[pixel * 4 + 3] = 255;
        }
        return bitmap;
    }

    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> held_;
    LoopbackServer server_;
};
