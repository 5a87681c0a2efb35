/*
 * Holds the input of each server request as a plain value that turns part of itself into query
 * parameters. What parameters() leaves out travels another way: ServerAPI puts order ids at the
 * end of the path and images into multipart parts. Values are handed on as given, so an empty text
 * still sends its key. The concept lets ServerAPI check at compile time that each structure has a
 * fitting parameters().
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "Network/RequestTarget.h"

// The request structures: one plain value per kind of request, carried by its ServerAPI case. `parameters` gives the
// parameters that travel in the URL query (ids that are part of the address are not among them).
template <class Request>
concept RequstModelSerealizable = requires(const Request& request) {
    { request.parameters() } -> std::same_as<RequestParameters>;
};

using JPEGData = std::vector<std::uint8_t>;

// Brings its own `lang`, so the caller chooses the language.
struct LoadGenderRequest {
    std::string lang;
    RequestParameters parameters() const { return {{"lang", lang}}; }
};

// Not the full query: ServerAPI::task adds `lang` to these parameters.
struct CategoriesRequest {
    std::string gender;
    RequestParameters parameters() const { return {{"gender", gender}}; }
};

// The images become parts in the order of the vector, which also gives them their numbers.
struct UploadingPhotosRequest {
    std::vector<JPEGData> images;
    std::string device_id;
    std::string order_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

// The style ids travel under a key of another name: the ids "3" and "7" are sent as
// categories_list "3,7".
struct UploadSettingsRequest {
    std::string gender;
    std::string device_id;
    std::string order_id;
    // The chosen style ids joined with ",".
    std::string selectedCategories;
    RequestParameters parameters() const {
        return {{"device_id", device_id}, {"categories_list", selectedCategories}, {"gender", gender}};
    }
};

struct LoadOrderInfoRequest {
    std::string order_id;
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct NewOrderRequest {
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

// `index` is not a parameter: it picks the upload host and names the part, so "2" sends the part
// "img_2" to the host "s2".
struct UploadOnePhotoRequest {
    std::string device_id;
    std::string order_id;
    // The photo's position among the chosen photos, from 1, as decimal text.
    std::string index;
    JPEGData image;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct CheckUploadedPhotoRequest {
    std::string order_id;
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct ClearOrderPhotosRequest {
    std::string order_id;
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct OrdersInfoRequest {
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

// `count` is sent as decimal text, 4 as "4"; left at its default it is still sent, as "0".
struct CreateNewWallpaperRequest {
    std::string device_id;
    std::string prompt;
    std::int64_t count = 0;
    RequestParameters parameters() const {
        return {{"prompt", prompt}, {"count", std::to_string(count)}, {"device_id", device_id}};
    }
};

// `text2img_id` takes the place an order id has in the other requests: it ends the path.
struct LoadWallpaperInfoRequest {
    std::string text2img_id;
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct LoadWallpapersOrdersRequest {
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

// Like the two option requests, it carries no device id.
struct SearchAIRequest {
    std::string q;
    RequestParameters parameters() const { return {{"q", q}}; }
};

// Has no order id to give, since its path is fixed; the image travels as the single part of the
// body.
struct UploadEnhanceRequest {
    JPEGData image;
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct LoadEnhanceOrdersRequest {
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};

struct CheckEnhanceOrderInfoRequest {
    std::string order_id;
    std::string device_id;
    RequestParameters parameters() const { return {{"device_id", device_id}}; }
};
