#pragma once

#include <memory>
#include <optional>

#include "Common/Network/MappedFields.h"
#include "ObjectMapper/JSONMapping.h"

// The replies of the wallpaper, enhance and search requests, under the same rules as the order replies. The
// single-order and the list replies of wallpapers carry the same keys but stay separate classes.

class CreateNewWallpaperResponse final : public JSONMappable {
public:
    MappedText status;
    MappedText text2img_id;

    void mapping(JSONMap& map) override;
};

class WallpaperImgs final : public JSONMappable {
public:
    MappedText status;
    MappedText url;
    MappedText size;

    void mapping(JSONMap& map) override;
};

class WallpaperResults final : public JSONMappable {
public:
    MappedList<WallpaperImgs> imgs;

    void mapping(JSONMap& map) override;
};

class WallpaperOrderInfo final : public JSONMappable {
public:
    MappedInteger text2img_id;
    MappedText status;
    MappedText status_log;
    MappedInteger left_min;
    MappedText left_text;
    std::shared_ptr<WallpaperResults> results;

    void mapping(JSONMap& map) override;
};

class WallpaperOrderInfoResponse final : public JSONMappable {
public:
    MappedText status;
    std::shared_ptr<WallpaperOrderInfo> text2img;

    void mapping(JSONMap& map) override;
};

class WallpapersImgs final : public JSONMappable {
public:
    MappedText status;
    MappedText url;
    MappedText size;

    void mapping(JSONMap& map) override;
};

class WallpapersResults final : public JSONMappable {
public:
    MappedList<WallpapersImgs> imgs;

    void mapping(JSONMap& map) override;
};

class WallpaperOrdersInfo final : public JSONMappable {
public:
    MappedInteger text2img_id;
    MappedText status;
    MappedText status_log;
    MappedInteger left_min;
    MappedText left_text;
    std::shared_ptr<WallpapersResults> results;

    void mapping(JSONMap& map) override;
};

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

class EnhanceOrdersResults final : public JSONMappable {
public:
    MappedList<EnhanceOrdersImages> imgs;

    void mapping(JSONMap& map) override;
};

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
