#pragma once

#include <memory>
#include <optional>

#include "Common/Network/MappedFields.h"
#include "ObjectMapper/JSONMapping.h"

// The replies of the wallpaper, enhance and search requests, under the same rules as the order replies. The
// single-order and the list replies of wallpapers carry the same keys but stay separate classes; each pair of classes
// derives from one key table.

class CreateNewWallpaperResponse final : public JSONMappable {
public:
    MappedText status;
    MappedText text2img_id;

    void mapping(JSONMap& map) override;
};

// The keys of one image of a wallpaper order, the same in the single-order and in the list reply.
class WallpaperImageFields : public JSONMappable {
public:
    MappedText status;
    MappedText url;
    MappedText size;

    void mapping(JSONMap& map) override;
};

// The keys of an order's images, of a wallpaper or an enhance order.
template <class Images>
class ImageListFields : public JSONMappable {
public:
    MappedList<Images> imgs;

    void mapping(JSONMap& map) override { map("imgs", imgs); }
};

// The keys of a wallpaper order, the same in the single-order and in the list reply.
template <class Results>
class WallpaperOrderFields : public JSONMappable {
public:
    MappedInteger text2img_id;
    MappedText status;
    MappedText status_log;
    MappedInteger left_min;
    MappedText left_text;
    std::shared_ptr<Results> results;

    void mapping(JSONMap& map) override {
        map("text2img_id", text2img_id);
        map("status", status);
        map("status_log", status_log);
        map("left_min", left_min);
        map("left_text", left_text);
        map("results", results);
    }
};

class WallpaperImgs final : public WallpaperImageFields {};

class WallpaperResults final : public ImageListFields<WallpaperImgs> {};

class WallpaperOrderInfo final : public WallpaperOrderFields<WallpaperResults> {};

class WallpaperOrderInfoResponse final : public JSONMappable {
public:
    MappedText status;
    std::shared_ptr<WallpaperOrderInfo> text2img;

    void mapping(JSONMap& map) override;
};

class WallpapersImgs final : public WallpaperImageFields {};

class WallpapersResults final : public ImageListFields<WallpapersImgs> {};

class WallpaperOrdersInfo final : public WallpaperOrderFields<WallpapersResults> {};

class WallpaperOrdersInfoResponse final : public JSONMappable {
public:
    MappedText status;
    MappedList<WallpaperOrdersInfo> text2imgs;

    void mapping(JSONMap& map) override;
};

class UploadEnhanceImageResponse final : public JSONMappable {
public:
    MappedText upscale_id;

    void mapping(JSONMap& map) override;
};

class EnhanceOrdersImages final : public JSONMappable {
public:
    MappedText url;
    MappedText size;
    // Set by the enhance screen once the image is saved; the list service keeps the object across refreshes.
    bool isDownloaded = false;

    void mapping(JSONMap& map) override;

    // Images compare by address only.
    friend bool operator==(const EnhanceOrdersImages& left, const EnhanceOrdersImages& right) {
        return left.url == right.url;
    }
};

class EnhanceOrdersResults final : public ImageListFields<EnhanceOrdersImages> {};

class EnhanceOrdersList final : public JSONMappable {
public:
    MappedInteger upscale_id;
    MappedText status;
    MappedText status_log;
    std::shared_ptr<EnhanceOrdersResults> results;

    void mapping(JSONMap& map) override;
};

class EnhanceOrdersResponse final : public JSONMappable {
public:
    MappedList<EnhanceOrdersList> list;

    void mapping(JSONMap& map) override;
};

class EnhanceCheckGenerationResponse final : public JSONMappable {
public:
    std::shared_ptr<EnhanceOrdersList> upscale;

    void mapping(JSONMap& map) override;
};

class SearchAIImages final : public JSONMappable {
public:
    MappedText id;
    MappedText src;
    MappedBoolean nsfw;
    std::optional<bool> isDownloaded;

    void mapping(JSONMap& map) override;
};

class SearchAIResponse final : public JSONMappable {
public:
    MappedList<SearchAIImages> images;

    void mapping(JSONMap& map) override;
};
