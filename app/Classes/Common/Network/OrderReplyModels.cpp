/*
 * Ties the JSON keys of the order and option-list replies to the fields of their models. Each
 * mapping hands its fields to the JSONMap by key, and nested models such as `orders` bring a
 * mapping of their own. Fields not named in a mapping, such as `isSelected`, stay out of the JSON.
 */
#include "Common/Network/OrderReplyModels.h"

void OrderImageFields::mapping(JSONMap& map) {
    map("url", url);
    map("size", size);
}

void OrdersInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("orders", orders);
}

void OrderInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("order", order);
}

void NewOrderResponse::mapping(JSONMap& map) {
    map("status", status);
    map("order_id", order_id);
}

void UploadingPhotosResponse::mapping(JSONMap& map) {
    map("status", status);
    map("order_id", order_id);
    map("errors", errors);
}

void UploadingSettingsError::mapping(JSONMap& map) { map("cat_find", cat_find); }

void UploadingSettingsResponse::mapping(JSONMap& map) {
    map("status", status);
    // The key is "errors" in both upload replies, but here it holds an object and in
    // UploadingPhotosResponse a list of texts.
    map("errors", error);
}

void Genders::mapping(JSONMap& map) {
    map("gender_id", gender_id);
    map("gender_name", gender_name);
}

void GendersResponse::mapping(JSONMap& map) { map("genders", genders); }

void Categories::mapping(JSONMap& map) {
    map("category_id", category_id);
    map("category_name", category_name);
    map("category_image", category_image);
}

void CategoriesResponse::mapping(JSONMap& map) { map("categories", categories); }
