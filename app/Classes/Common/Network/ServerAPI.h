#pragma once

#include <variant>

#include "Common/Network/RequestStructures.h"
#include "Network/RequestTarget.h"

// Every request of the maker's server, its numbered upload hosts and the outside image search: one case per kind of
// request, each carrying its request structure; the address, method, parameters, parts and headers follow from the
// case alone.
class ServerAPI final : public RequestTarget {
public:
    // The cases, in declaration order.
    using Request = std::variant<LoadGenderRequest, CategoriesRequest, UploadingPhotosRequest, UploadSettingsRequest,
                                 LoadOrderInfoRequest, NewOrderRequest, UploadOnePhotoRequest,
                                 CheckUploadedPhotoRequest, ClearOrderPhotosRequest, OrdersInfoRequest,
                                 CreateNewWallpaperRequest, LoadWallpaperInfoRequest, LoadWallpapersOrdersRequest,
                                 SearchAIRequest, UploadEnhanceRequest, LoadEnhanceOrdersRequest,
                                 CheckEnhanceOrderInfoRequest>;

    static ServerAPI gender(LoadGenderRequest request) { return ServerAPI(std::move(request)); }
    // Adds `lang` = currentLanguageCode() when the request is built.
    static ServerAPI categories(CategoriesRequest request) { return ServerAPI(std::move(request)); }
    // All photos of an order in one request; the app uploads them one by one with uploadOnePhoto instead.
    static ServerAPI uploadPhotos(UploadingPhotosRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI uploadSettings(UploadSettingsRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI loadOrderInfo(LoadOrderInfoRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI newOrder(NewOrderRequest request) { return ServerAPI(std::move(request)); }
    // Goes to the upload host numbered by the request's index.
    static ServerAPI uploadOnePhoto(UploadOnePhotoRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI checkUploadedPhoto(CheckUploadedPhotoRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI clearOrderPhotos(ClearOrderPhotosRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI ordersInfo(OrdersInfoRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI createNewWallpaper(CreateNewWallpaperRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI loadWallpaperInfo(LoadWallpaperInfoRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI loadWallpapersOrders(LoadWallpapersOrdersRequest request) { return ServerAPI(std::move(request)); }
    // Goes to the outside search service's address itself.
    static ServerAPI searchAI(SearchAIRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI uploadEnhance(UploadEnhanceRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI loadEnhanceOrders(LoadEnhanceOrdersRequest request) { return ServerAPI(std::move(request)); }
    static ServerAPI checkEnhanceOrderInfo(CheckEnhanceOrderInfoRequest request) {
        return ServerAPI(std::move(request));
    }

    URL baseURL() const override;
    std::string path() const override;
    HTTPMethod method() const override;
    RequestTask task() const override;
    HTTPHeaders headers() const override;

private:
    explicit ServerAPI(Request request) : request_(std::move(request)) {}

    Request request_;
};
