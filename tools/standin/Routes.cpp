/*
 * Binds each method and path pattern to an action and an endpoint, and wraps the action so that
 * the request goes through serveExchange. Handlers for methods that carry a body first collect it
 * with readBody, while GET handlers pass the request on as it is. A pre-routing hook puts the
 * headers in order before that reading starts. httplib takes the first registered pattern that
 * matches the whole path, so the catch-all routes have to be registered last.
 */
#include "standin/Routes.h"

#include "standin/Catalogue.h"
#include "standin/Exchange.h"
#include "standin/ImageSearch.h"
#include "standin/RequestCapture.h"
#include "standin/UploadHost.h"

namespace standin {

namespace {

// An id at the end of a path: anything up to the next "/" (the handlers refuse what is not a number).
const std::string id = "([^/]*)";

// Registers routes; the handlers keep only the services, which outlive the server.
class RouteTable {
public:
    RouteTable(httplib::Server &server, Services &services) : server_(server), services_(services) {}

    void get(const std::string &pattern, Endpoint endpoint, Action action) {
        // The reference is captured by itself and not through `this`: the RouteTable is gone once
        // installRoutes returns, while the handler lives on in the server.
        server_.Get(pattern,
                    [&services = services_, endpoint, action = std::move(action)](const auto &request, auto &response) {
                        serveExchange(services, endpoint, action, request, response);
                    });
    }

    void post(const std::string &pattern, Endpoint endpoint, Action action) {
        server_.Post(pattern, readingBody(endpoint, std::move(action)));
    }

    // Catches what no earlier route matched, so that unknown paths also pass through
    // serveExchange, under Endpoint::unknown, instead of getting httplib's own 404. Called before
    // the other routes, it would hide them.
    void otherwiseNotFound() {
        const Action notFound = [](const Incoming &) { return Reply::errors(404, "Not found"); };
        get(".*", Endpoint::unknown, notFound);
        post(".*", Endpoint::unknown, notFound);
        server_.Put(".*", readingBody(Endpoint::unknown, notFound));
        server_.Patch(".*", readingBody(Endpoint::unknown, notFound));
        server_.Delete(".*", readingBody(Endpoint::unknown, notFound));
        // httplib offers no content-reader form for OPTIONS, so this one is registered as a plain
        // handler like the GET routes.
        server_.Options(".*", [&services = services_, notFound](const auto &request, auto &response) {
            serveExchange(services, Endpoint::unknown, notFound, request, response);
        });
    }

private:
    // A handler that reads the body itself (readBody), so that a request that announces none is answered at once.
    httplib::Server::HandlerWithContentReader readingBody(Endpoint endpoint, Action action) {
        return [&services = services_, endpoint, action = std::move(action)](const httplib::Request &request,
                                                                             httplib::Response &response,
                                                                             const httplib::ContentReader &reader) {
            std::string body;
            // The body must be read before serveExchange, which receives it complete. A form fills
            // `parts` and leaves `body` empty; other content does the reverse.
            auto parts = readBody(request, reader, body);
            serveExchange(services, endpoint, action, request, response, std::move(parts), std::move(body));
        };
    }

    httplib::Server &server_;
    Services &services_;
};

}  // namespace

void installRoutes(httplib::Server &server, Services &services) {
    server.set_pre_routing_handler([](const httplib::Request &request, httplib::Response &) {
        // The request object is the server's own, not a constant; the pre-routing hook is the one place that runs
        // before the body is read.
        preferMultipartContentType(const_cast<httplib::Request &>(request));
        // Unhandled lets routing go on to the patterns below; Handled would end the request here.
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // The actions capture the Services object this reference names, not the local name, so they
    // stay valid after this function returns, as long as the object itself lives.
    Services &s = services;
    RouteTable routes(server, services);
    // The catalogue replies are made from the request alone and touch no service state.
    routes.get("/step/gender_json", Endpoint::genderJson,
               [](const Incoming &in) { return Reply::json(catalogue::genders(in.param("lang"))); });
    routes.get("/step/categories_json", Endpoint::categoriesJson, [](const Incoming &in) {
        return Reply::json(catalogue::categories(in.param("gender"), in.param("lang"), in.origin));
    });
    routes.post("/step/order_new", Endpoint::orderNew, [&s](const Incoming &in) { return s.avatars.create(in); });
    // The pattern must match the whole path, so /step/upload_img_one/7 does not land here. The id
    // may be empty: /step/upload_img/ still reaches the action.
    routes.post("/step/upload_img/" + id, Endpoint::uploadImg,
                [&s](const Incoming &in) { return s.avatars.uploadAll(in); });
    routes.post("/step/upload_img_one/" + id, Endpoint::uploadImgOne, [&s](const Incoming &in) {
        // The number comes from the Host header, not from the path. A host that yields none is
        // answered with 421 (misdirected request) before the order is touched.
        const auto number = uploadHostNumber(in.request.host, s.domain);
        if (!number) {
            return Reply::errors(421, "Single photos go to the hosts s1." + s.domain + " to s10." + s.domain);
        }
        return s.avatars.uploadOne(in, *number);
    });
    routes.post("/step/upload_img_finish/" + id, Endpoint::uploadImgFinish,
                [&s](const Incoming &in) { return s.avatars.finishUpload(in); });
    routes.post("/step/upload_img_clear/" + id, Endpoint::uploadImgClear,
                [&s](const Incoming &in) { return s.avatars.clearPhotos(in); });
    routes.post("/step/order_select/" + id, Endpoint::orderSelect,
                [&s](const Incoming &in) { return s.avatars.select(in); });
    routes.get("/step/order_info/" + id, Endpoint::orderInfo, [&s](const Incoming &in) { return s.avatars.info(in); });
    // The trailing slash is part of the path: /step/orders_info without it falls through to the
    // 404 route.
    routes.get("/step/orders_info/", Endpoint::ordersInfo, [&s](const Incoming &in) { return s.avatars.list(in); });
    routes.post("/index/text2img_new", Endpoint::text2imgNew,
                [&s](const Incoming &in) { return s.wallpapers.create(in); });
    routes.get("/index/text2img_info/" + id, Endpoint::text2imgInfo,
               [&s](const Incoming &in) { return s.wallpapers.info(in); });
    routes.get("/index/text2imgs_info/", Endpoint::text2imgsInfo,
               [&s](const Incoming &in) { return s.wallpapers.list(in); });
    routes.post("/upscale/new", Endpoint::upscaleNew, [&s](const Incoming &in) { return s.upscales.create(in); });
    routes.get("/upscale/get_list", Endpoint::upscaleGetList, [&s](const Incoming &in) { return s.upscales.list(in); });
    routes.get("/upscale/get_info/" + id, Endpoint::upscaleGetInfo,
               [&s](const Incoming &in) { return s.upscales.info(in); });
    routes.get("/step/subscription_info", Endpoint::subscriptionInfo,
               [&s](const Incoming &) { return s.startup.subscriptionInfo(); });
    routes.get("/step/site", Endpoint::site, [](const Incoming &) { return StartupInfo::sitePage(); });
    routes.get("/api/v1/search", Endpoint::search, [](const Incoming &in) { return searchImages(in); });
    // The group does not capture, because the store is asked with the whole path, /img/ or
    // /results/ included.
    routes.get("/(?:img|results)/.*", Endpoint::image, [&s](const Incoming &in) {
        const auto file = s.images.find(in.request.path);
        return file ? Reply::image(*file) : Reply::errors(404, "No such image");
    });
    // Has to stay the last registration, since its ".*" matches whatever path is left.
    routes.otherwiseNotFound();
}

}  // namespace standin
