#pragma once

#include <memory>
#include <vector>

#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Services/UploadListModels.h"

// The images of all wallpaper orders, in reply order; orders without results or images add none, and no status
// filters anything.
std::vector<WallpaperModel> wallpaperImages(const std::vector<std::shared_ptr<WallpaperOrdersInfo>>& orders);

// The result images of all enhance orders, in reply order: the reply's own objects, shared with every holder.
std::vector<std::shared_ptr<EnhanceOrdersImages>> enhanceImages(
    const std::vector<std::shared_ptr<EnhanceOrdersList>>& orders);
