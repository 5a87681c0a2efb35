/*
 * Flattens the images of many orders into one list, for wallpaper and enhance replies alike. Only
 * the results and their image list may be absent; the order pointers themselves must not be null.
 */
#include "Common/Services/ImageToolLists.h"

std::vector<WallpaperModel> wallpaperImages(const std::vector<std::shared_ptr<WallpaperOrdersInfo>>& orders) {
    std::vector<WallpaperModel> images;
    for (const auto& order : orders) {
        if (!order->results || !order->results->imgs) continue;
        for (const auto& image : *order->results->imgs) {
            // A missing url or size becomes an empty text, so the image keeps its place in the
            // list.
            images.push_back({image->url.value_or(""), image->size.value_or("")});
        }
    }
    return images;
}

std::vector<std::shared_ptr<EnhanceOrdersImages>> enhanceImages(
    const std::vector<std::shared_ptr<EnhanceOrdersList>>& orders) {
    std::vector<std::shared_ptr<EnhanceOrdersImages>> images;
    for (const auto& order : orders) {
        if (!order->results || !order->results->imgs) continue;
        images.insert(images.end(), order->results->imgs->begin(), order->results->imgs->end());
    }
    return images;
}
