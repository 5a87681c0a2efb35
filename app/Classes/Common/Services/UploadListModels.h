#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Network/OrderReplyModels.h"

// The list models of the list service: plain values whose fields anyone may change.

// The fields of an order as a row, the same for the orders of the list and for orders read one at a time.
template <class Results, class Info>
struct PackFields {
    std::string title;
    // A finished order's images by style.
    std::vector<std::shared_ptr<Results>> items;
    // Set on the rows of unfinished orders that the user continues.
    bool isUploadingError = false;
    // The unfinished order itself; null for a finished one.
    std::shared_ptr<Info> orderInfo;
    std::string order_id;
};

// One avatar order as a row of the order list.
struct OrdersPackModel : PackFields<OrdersResults, OrdersInfo> {
    // Rows compare by title, id and order (status and remaining-time text); the images and the error mark take no
    // part.
    friend bool operator==(const OrdersPackModel& left, const OrdersPackModel& right);
};

// Nothing fills a list of them.
struct CreatedPacksModel : PackFields<OrderResults, OrderInfo> {};

// One selectable option of the gender and style screens.
struct UploadSettingsItem {
    std::string title;
    bool isSelected = false;
    std::string id;
    bool isGender = false;
    // The style's picture address; empty for genders.
    std::string category_image;
    // A style of the female list.
    bool isFemale = false;
};

// One section of the option screens.
struct UploadSettingsModel {
    std::string title;
    std::vector<UploadSettingsItem> items;
};

// One generated wallpaper image.
struct WallpaperModel {
    std::string url;
    std::string size;

    // Wallpapers compare by address only.
    friend bool operator==(const WallpaperModel& left, const WallpaperModel& right) { return left.url == right.url; }
};
