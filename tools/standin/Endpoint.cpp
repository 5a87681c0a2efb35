/*
 * Gives a fixed text for an endpoint, such as step/order_new for orderNew, with no leading slash
 * and no id.
 */
#include "standin/Endpoint.h"

namespace standin {

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default case, which lets a compiler with switch warnings on report an enumerator added to the
// enum but not here.
std::string_view endpointName(Endpoint endpoint) {
    switch (endpoint) {
    case Endpoint::genderJson: return "step/gender_json";
    case Endpoint::categoriesJson: return "step/categories_json";
    case Endpoint::uploadImg: return "step/upload_img";
    case Endpoint::orderSelect: return "step/order_select";
    case Endpoint::orderInfo: return "step/order_info";
    case Endpoint::orderNew: return "step/order_new";
    case Endpoint::uploadImgOne: return "step/upload_img_one";
    case Endpoint::uploadImgFinish: return "step/upload_img_finish";
    case Endpoint::uploadImgClear: return "step/upload_img_clear";
    case Endpoint::ordersInfo: return "step/orders_info";
    case Endpoint::text2imgNew: return "index/text2img_new";
    case Endpoint::text2imgInfo: return "index/text2img_info";
    case Endpoint::text2imgsInfo: return "index/text2imgs_info";
    case Endpoint::upscaleNew: return "upscale/new";
    case Endpoint::upscaleGetList: return "upscale/get_list";
    case Endpoint::upscaleGetInfo: return "upscale/get_info";
    case Endpoint::subscriptionInfo: return "step/subscription_info";
    case Endpoint::site: return "step/site";
    case Endpoint::search: return "api/v1/search";
    case Endpoint::image: return "image";
    // Breaks instead of returning, so that it shares the final return with a value outside the
    // enumerators, which a cast could produce.
    case Endpoint::unknown: break;
    }
    return "unknown";
}

}  // namespace standin
