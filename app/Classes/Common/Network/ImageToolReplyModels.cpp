/*
 * Binds the fields of the wallpaper, enhance and search replies to their JSON keys, one mapping
 * for each class; nested objects and lists are bound by a single key and have mappings of their
 * own.
 */
#include "Common/Network/ImageToolReplyModels.h"

void CreateNewWallpaperResponse::mapping(JSONMap& map) {
    map("status", status);
    map("text2img_id", text2img_id);
}

void WallpaperImageFields::mapping(JSONMap& map) {
    map("status", status);
    map("url", url);
    map("size", size);
}

void WallpaperOrderInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("text2img", text2img);
}

void WallpaperOrdersInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("text2imgs", text2imgs);
}

// This id is text, while EnhanceOrdersList holds its upscale_id as an integer, so comparing them
// takes a conversion.
void UploadEnhanceImageResponse::mapping(JSONMap& map) { map("upscale_id", upscale_id); }

void EnhanceOrdersImages::mapping(JSONMap& map) {
    map("url", url);
    map("size", size);
}

void EnhanceOrdersList::mapping(JSONMap& map) {
    map("upscale_id", upscale_id);
    map("status", status);
    map("status_log", status_log);
    map("results", results);
}

void EnhanceOrdersResponse::mapping(JSONMap& map) { map("list", list); }

void EnhanceCheckGenerationResponse::mapping(JSONMap& map) { map("upscale", upscale); }

// isDownloaded has no key: it is the app's own state, not part of the reply.
void SearchAIImages::mapping(JSONMap& map) {
    map("id", id);
    map("src", src);
    map("nsfw", nsfw);
}

void SearchAIResponse::mapping(JSONMap& map) { map("images", images); }
