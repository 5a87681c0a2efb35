#pragma once

#include <string_view>

namespace standin {

// Every address the stand-in answers, named after its path on the maker's server.
enum class Endpoint {
    genderJson,        // GET  /step/gender_json
    categoriesJson,    // GET  /step/categories_json
    uploadImg,         // POST /step/upload_img/<order_id>
    orderSelect,       // POST /step/order_select/<order_id>
    orderInfo,         // GET  /step/order_info/<order_id>
    orderNew,          // POST /step/order_new
    uploadImgOne,      // POST /step/upload_img_one/<order_id>, only on the hosts s1.<domain> ... s10.<domain>
    uploadImgFinish,   // POST /step/upload_img_finish/<order_id>
    uploadImgClear,    // POST /step/upload_img_clear/<order_id>
    ordersInfo,        // GET  /step/orders_info/
    text2imgNew,       // POST /index/text2img_new
    text2imgInfo,      // GET  /index/text2img_info/<text2img_id>
    text2imgsInfo,     // GET  /index/text2imgs_info/
    upscaleNew,        // POST /upscale/new
    upscaleGetList,    // GET  /upscale/get_list
    upscaleGetInfo,    // GET  /upscale/get_info/<upscale_id>
    subscriptionInfo,  // GET  /step/subscription_info
    site,              // GET  /step/site
    search,            // GET  /api/v1/search (the outside image-search service)
    image,             // GET  /img/... and /results/... (the images the replies list)
    unknown,           // anything else: 404
};

std::string_view endpointName(Endpoint endpoint);

}  // namespace standin
