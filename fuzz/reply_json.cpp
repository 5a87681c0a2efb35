// A server reply's body as the app reads it: the JSON object of a 200 reply, mapped onto every reply model the app
// asks the server for. A model written back out must read back as the same model, as the upload flow does when it
// carries an order from one list to another.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/InfoResponse.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/OrderReplyModels.h"

namespace {

template <JSONModel Model>
void mapOnto(const JSONValue& object) {
    const auto model = JSONMapping::read<Model>(object);
    if (!model) std::abort();  // the reply is an object, so the model must exist
    const auto written = JSONMapping::write(*model);
    const auto reread = JSONMapping::read<Model>(written);
    if (!reread || JSONMapping::write(*reread) != written) std::abort();
}

template <JSONModel... Models>
void mapOntoEach(const JSONValue& object) {
    (mapOnto<Models>(object), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto address = *URL::fromString("https://api.orvelle.app/");
    const HTTPResponse response{200, {}, {data, data + size}, nullptr, address};
    const auto object = replyObject(response);
    const auto* reply = std::get_if<JSONValue>(&object);
    if (!reply) return 0;
    mapOntoEach<InfoResponse, GendersResponse, CategoriesResponse, NewOrderResponse, OrderInfoResponse,
                OrdersInfoResponse, OrdersInfo, UploadingPhotosResponse, UploadingSettingsResponse,
                CreateNewWallpaperResponse, WallpaperOrderInfoResponse, WallpaperOrdersInfoResponse,
                UploadEnhanceImageResponse, EnhanceOrdersResponse, EnhanceCheckGenerationResponse, SearchAIResponse>(
        *reply);
    JSONMapping::read<InfoResponse>(*reply)->boardInstructor();
    return 0;
}
