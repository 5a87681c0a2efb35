#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/MappedFields.h"
#include "ObjectMapper/JSONMapping.h"

// The replies of the avatar order requests and of the option lists. Every mapped field is absent until its key
// arrives with its JSON type; the other fields live only in the app. Objects are shared (std::shared_ptr) between the
// list service and the screens, so a mark set on one is seen by every holder.

// The keys of one image of an order, the same in the order list and in the single-order reply.
class OrderImageFields : public JSONMappable {
public:
    MappedText url;
    MappedText size;
    bool isDownloaded = false;

    void mapping(JSONMap& map) override;
};

// The keys of one style's images of an order.
template <class Images>
class OrderResultsFields : public JSONMappable {
public:
    MappedText category_id;
    MappedText category_name;
    MappedList<Images> imgs;

    void mapping(JSONMap& map) override {
        map("category_id", category_id);
        map("category_name", category_name);
        map("imgs", imgs);
    }
};

// The keys of an order, the same in the order list and in the single-order reply, so that one can be written out as
// JSON and read back as the other.
template <class Results>
class OrderFields : public JSONMappable {
public:
    MappedInteger order_id;
    MappedText status;
    MappedText status_log;
    MappedInteger left_min;
    MappedText left_text;
    MappedMap<Results> results;

    void mapping(JSONMap& map) override {
        map("order_id", order_id);
        map("status", status);
        map("status_log", status_log);
        map("left_min", left_min);
        map("left_text", left_text);
        map("results", results);
    }
};

class OrdersImages final : public OrderImageFields {
public:
    bool isHighlighted = false;
};

class OrdersResults final : public OrderResultsFields<OrdersImages> {};

// One order of the order list. An order that carries `results` is finished, whatever its status.
class OrdersInfo final : public OrderFields<OrdersResults> {
public:
    // Orders compare as rows of the order list do: by status and remaining-time text only.
    friend bool operator==(const OrdersInfo& left, const OrdersInfo& right) {
        return left.status == right.status && left.left_text == right.left_text;
    }
};

class OrdersInfoResponse final : public JSONMappable {
public:
    MappedText status;
    MappedList<OrdersInfo> orders;

    void mapping(JSONMap& map) override;
};

class OrderImages final : public OrderImageFields {};

class OrderResults final : public OrderResultsFields<OrderImages> {};

class OrderInfo final : public OrderFields<OrderResults> {};

class OrderInfoResponse final : public JSONMappable {
public:
    MappedText status;
    std::shared_ptr<OrderInfo> order;

    void mapping(JSONMap& map) override;
};

class NewOrderResponse final : public JSONMappable {
public:
    MappedText status;
    MappedText order_id;

    void mapping(JSONMap& map) override;
};

// The reply of a photo upload, of the upload finish and of clearing an order's photos.
class UploadingPhotosResponse final : public JSONMappable {
public:
    MappedText status;
    MappedText order_id;
    std::optional<std::vector<std::string>> errors;

    void mapping(JSONMap& map) override;
};

class UploadingSettingsError final : public JSONMappable {
public:
    MappedText cat_find;

    void mapping(JSONMap& map) override;
};

class UploadingSettingsResponse final : public JSONMappable {
public:
    MappedText status;
    // Read from the key "errors".
    std::shared_ptr<UploadingSettingsError> error;

    void mapping(JSONMap& map) override;
};

class Genders final : public JSONMappable {
public:
    MappedText gender_id;
    MappedText gender_name;
    bool isSelected = false;

    void mapping(JSONMap& map) override;
};

class GendersResponse final : public JSONMappable {
public:
    MappedList<Genders> genders;

    void mapping(JSONMap& map) override;
};

class Categories final : public JSONMappable {
public:
    MappedText category_id;
    MappedText category_name;
    MappedText category_image;
    // Every style starts chosen.
    bool isSelected = true;

    void mapping(JSONMap& map) override;
};

class CategoriesResponse final : public JSONMappable {
public:
    MappedList<Categories> categories;

    void mapping(JSONMap& map) override;
};
