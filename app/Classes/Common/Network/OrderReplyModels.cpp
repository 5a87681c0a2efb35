#include "Common/Network/OrderReplyModels.h"

void OrdersImages::mapping(JSONMap& map) {
    map("url", url);
    map("size", size);
}

void OrdersResults::mapping(JSONMap& map) {
    map("category_id", category_id);
    map("category_name", category_name);
    map("imgs", imgs);
}

void OrdersInfo::mapping(JSONMap& map) {
    map("order_id", order_id);
    map("status", status);
    map("status_log", status_log);
    map("left_min", left_min);
    map("left_text", left_text);
    map("results", results);
}

void OrdersInfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("orders", orders);
}

void OrderImages::mapping(JSONMap& map) {
    map("url", url);
    map("size", size);
}

void OrderResults::mapping(JSONMap& map) {
    map("category_id", category_id);
    map("category_name", category_name);
    map("imgs", imgs);
}

void OrderInfo::mapping(JSONMap& map) {
    map("order_id", order_id);
    map("status", status);
    map("status_log", status_log);
    map("left_min", left_min);
    map("left_text", left_text);
    map("results", results);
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
