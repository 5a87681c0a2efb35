#include "Common/Network/ImageToolReplyModels.h"

void CreateNewWallpaperResponse::mapping(JSONMap& map) {
    map("status", status);
    map("text2img_id", text2img_id);
}

void WallpaperImgs::mapping(JSONMap& map) {
    map("status", status);
    map("url", url);
    map("size", size);
}

void WallpaperResults::mapping(JSONMap& map) { map("imgs", imgs); }

void WallpaperOrderInfo::mapping(JSONMap& map) {
    map("text2img_id", text2img_id);
    map("status", status);
    map("status_log", status_log);
    map("left_min", left_min);
    map("left_text", left_text);
    map("results", results);
}

void WallpaperOrderInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("text2img", text2img);
}

void WallpapersImgs::mapping(JSONMap& map) {
    map("status", status);
    map("url", url);
    map("size", size);
}

void WallpapersResults::mapping(JSONMap& map) { map("imgs", imgs); }

void WallpaperOrdersInfo::mapping(JSONMap& map) {
    map("text2img_id", text2img_id);
    map("status", status);
    map("status_log", status_log);
    map("left_min", left_min);
    map("left_text", left_text);
    map("results", results);
}

void WallpaperOrdersInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("text2imgs", text2imgs);
}

void UploadEnhanceImageResponse::mapping(JSONMap& map) { map("upscale_id", upscale_id); }

void EnhanceOrdersImages::mapping(JSONMap& map) {
    map("url", url);
    map("size", size);
}

void EnhanceOrdersResults::mapping(JSONMap& map) { map("imgs", imgs); }

void EnhanceOrdersList::mapping(JSONMap& map) {
    map("upscale_id", upscale_id);
    map("status", status);
    map("status_log", status_log);
    map("results", results);
}

void EnhanceOrdersResponse::mapping(JSONMap& map) { map("list", list); }

void EnhanceCheckGenerationResponse::mapping(JSONMap& map) { map("upscale", upscale); }

void SearchAIImages::mapping(JSONMap& map) {
    map("id", id);
    map("src", src);
    map("nsfw", nsfw);
}

void SearchAIResponse::mapping(JSONMap& map) { map("images", images); }
