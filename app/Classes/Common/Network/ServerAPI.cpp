/*
 * Derives the address, path, method, parameters and body of a server request from the one case
 * held in `request_`. Each member visits the variant and lets overload resolution choose: route()
 * gives the path, method and placement, and uploadParts() the multipart body. A new case needs a
 * route() overload or the visits do not compile; it needs an uploadParts() overload only if it
 * sends files. Nothing is stored between calls, so each member works its answer out anew.
 */
#include "Common/Network/ServerAPI.h"

#include <type_traits>

#include "Common/Network/RequestValues.h"
#include "Common/Network/ServerConfiguration.h"

namespace {

// Joins several lambdas into one callable for std::visit. The using-declaration is needed because
// a call would otherwise be ambiguous between the operators of the different bases.
template <class... Functions>
struct Overloaded : Functions... {
    using Functions::operator()...;
};

// Takes a pointer so that the alternatives can be deduced from the variant type without making a
// variant; the null pointer passed below is never read.
template <class... Alternatives>
constexpr bool allSerializable(std::variant<Alternatives...>*) {
    return (RequstModelSerealizable<Alternatives> && ...);
}
// A case whose structure lacks a fitting parameters() stops the build here, with a plainer message
// than one from inside task().
static_assert(allSerializable(static_cast<ServerAPI::Request*>(nullptr)));

// Where a request's parameters go when it has no multipart body: always in the query, or by the method (the query
// for GET, which is every request that uses it).
enum class Placement { query, methodDependent };

// `placement` has no effect for a case that has uploadParts(), because task() tests for those
// first.
struct Route {
    std::string path;
    HTTPMethod method;
    Placement placement;
};

// The request table, one row per case. Ids are appended to the path as they are.
Route route(const LoadGenderRequest&) { return {"step/gender_json", HTTPMethod::get, Placement::methodDependent}; }
Route route(const CategoriesRequest&) { return {"step/categories_json", HTTPMethod::get, Placement::methodDependent}; }
// The order id "1001" gives "step/upload_img/1001"; an empty id would leave the path ending in
// "/".
Route route(const UploadingPhotosRequest& request) {
    return {"step/upload_img/" + request.order_id, HTTPMethod::post, Placement::query};
}
// A POST without parts has to name Placement::query to keep its parameters in the URL, since
// methodDependent would leave the choice to the method.
Route route(const UploadSettingsRequest& request) {
    return {"step/order_select/" + request.order_id, HTTPMethod::post, Placement::query};
}
Route route(const LoadOrderInfoRequest& request) {
    return {"step/order_info/" + request.order_id, HTTPMethod::get, Placement::query};
}
// Takes no id: the new order's id comes back in NewOrderResponse.
Route route(const NewOrderRequest&) { return {"step/order_new", HTTPMethod::post, Placement::query}; }
// The upload host's root already ends in "step/".
Route route(const UploadOnePhotoRequest& request) {
    return {"upload_img_one/" + request.order_id, HTTPMethod::post, Placement::query};
}
Route route(const CheckUploadedPhotoRequest& request) {
    return {"step/upload_img_finish/" + request.order_id, HTTPMethod::post, Placement::query};
}
Route route(const ClearOrderPhotosRequest& request) {
    return {"step/upload_img_clear/" + request.order_id, HTTPMethod::post, Placement::query};
}
Route route(const OrdersInfoRequest&) { return {"step/orders_info/", HTTPMethod::get, Placement::methodDependent}; }
Route route(const CreateNewWallpaperRequest&) { return {"index/text2img_new", HTTPMethod::post, Placement::query}; }
Route route(const LoadWallpaperInfoRequest& request) {
    return {"index/text2img_info/" + request.text2img_id, HTTPMethod::get, Placement::query};
}
Route route(const LoadWallpapersOrdersRequest&) {
    return {"index/text2imgs_info/", HTTPMethod::get, Placement::query};
}
// The search address is the whole address: the empty path adds nothing, not even a "/".
Route route(const SearchAIRequest&) { return {"", HTTPMethod::get, Placement::methodDependent}; }
Route route(const UploadEnhanceRequest&) { return {"upscale/new", HTTPMethod::post, Placement::query}; }
Route route(const LoadEnhanceOrdersRequest&) { return {"upscale/get_list", HTTPMethod::get, Placement::query}; }
Route route(const CheckEnhanceOrderInfoRequest& request) {
    return {"upscale/get_info/" + request.order_id, HTTPMethod::get, Placement::query};
}

MultipartFormPart jpegPart(const JPEGData& bytes, std::string name, std::string fileName) {
    return {bytes, std::move(name), std::move(fileName), "image/jpeg"};
}

// The multipart bodies of the three upload cases.
std::vector<MultipartFormPart> uploadParts(const UploadingPhotosRequest& request) {
    std::vector<MultipartFormPart> parts;
    // Numbers start at 0 here, while the index of a single upload starts at 1. Two images give
    // "img_0" with "user_photo_0.jpeg" and "img_1" with "user_photo_1.jpeg"; an empty list gives
    // no parts.
    for (std::size_t index = 0; index < request.images.size(); ++index) {
        const auto number = std::to_string(index);
        parts.push_back(jpegPart(request.images[index], "img_" + number, "user_photo_" + number + ".jpeg"));
    }
    return parts;
}
// The index "3" gives the part "img_3" with the file name "user_photo_3", without the extension
// that the joint upload adds.
std::vector<MultipartFormPart> uploadParts(const UploadOnePhotoRequest& request) {
    return {jpegPart(request.image, "img_" + request.index, "user_photo_" + request.index)};
}
std::vector<MultipartFormPart> uploadParts(const UploadEnhanceRequest& request) {
    return {jpegPart(request.image, "img_enhance", "user_photo_enhance")};
}

}  // namespace

// The two lambdas with an exact type win over the generic one, which sends each remaining case to
// the server root. For a single photo the address depends on the request's value and not just on
// its case.
URL ServerAPI::baseURL() const {
    return std::visit(Overloaded{[](const UploadOnePhotoRequest& request) { return uploadHostRoot(request.index); },
                                 [](const SearchAIRequest&) { return searchAddress(); },
                                 [](const auto&) { return serverRoot(); }},
                      request_);
}

std::string ServerAPI::path() const {
    return std::visit([](const auto& request) { return route(request).path; }, request_);
}

HTTPMethod ServerAPI::method() const {
    return std::visit([](const auto& request) { return route(request).method; }, request_);
}

// Each branch below is chosen by the type of the request, except the placement test, which reads
// the route at run time.
RequestTask ServerAPI::task() const {
    return std::visit(
        [](const auto& request) {
            auto parameters = request.parameters();
            // Only this case gets its language here, and it is read when the task is built, so a
            // later call can give another one.
            if constexpr (std::is_same_v<std::decay_t<decltype(request)>, CategoriesRequest>) {
                parameters["lang"] = currentLanguageCode();
            }
            // True just for the types that have an uploadParts() overload; for the others this
            // branch is discarded and need not compile. Adding such an overload is therefore
            // enough to turn a case into a multipart upload. Its parameters go along with the
            // parts.
            if constexpr (requires { uploadParts(request); }) {
                return RequestTask::multipartUpload(uploadParts(request), std::move(parameters));
            } else if (route(request).placement == Placement::query) {
                return RequestTask::queryParameters(std::move(parameters));
            } else {
                return RequestTask::methodDependentParameters(std::move(parameters));
            }
        },
        request_);
}

HTTPHeaders ServerAPI::headers() const { return {{"Content-Type", "application/json"}}; }
