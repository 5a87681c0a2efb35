#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Core/Error.h"
#include "ObjC/NSObject.h"
#include "UIKit/UIImage.h"

// What a class that an item provider can make tells it (the platform's reading protocol): the types it reads, and
// how it makes an object from their data. UIImage is the one class the app loads.
template <class T>
struct NSItemProviderReading;

template <>
struct NSItemProviderReading<UIImage> {
    static std::vector<std::string> readableTypeIdentifiers() { return {"public.image"}; }
    // None when the data is no image. A JPEG is decoded only when its pixels are needed, as on the platform.
    static std::shared_ptr<UIImage> object(std::span<const std::uint8_t> data) {
        return UIImage::withDeferredDecoding(data);
    }
};

// Hands over an item (here one file that a picker offered) as an object of a class that can read its type. Loads
// run on a global queue, never on the caller's thread.
class NSItemProvider final : public NSObject {
    NS_RUNTIME_NAME("NSItemProvider")
    using LoadHandler = std::function<void(std::shared_ptr<NSObject> object, std::optional<platform::Error> error)>;
    using DataHandler =
        std::function<void(std::optional<std::vector<std::uint8_t>> data, std::optional<platform::Error> error)>;

    // The item is the file's contents; its type comes from the file's extension.
    explicit NSItemProvider(std::filesystem::path file);

    const std::vector<std::string>& registeredTypeIdentifiers() const { return types_; }

    // canLoadObject(ofClass: T): true when the item's type is one that T reads.
    template <class T>
    bool canLoadObject() const {
        return readsAny(NSItemProviderReading<T>::readableTypeIdentifiers());
    }

    // loadObject(ofClass: T, completionHandler:): `completion` runs on a global queue with the object, or with an
    // NSItemProviderError: itemUnavailable when the file cannot be read, unavailableCoercion when T does not read
    // its type or its contents are not a T.
    template <class T>
    void loadObject(LoadHandler completion) const {
        load(NSItemProviderReading<T>::readableTypeIdentifiers(), NSStringFromClass<T>(),
             [](std::span<const std::uint8_t> data) -> std::shared_ptr<NSObject> {
                 return NSItemProviderReading<T>::object(data);
             },
             std::move(completion));
    }

    // loadDataRepresentation(forTypeIdentifier:completionHandler:): the item's bytes as they are, nothing decoded, so
    // a caller can look at them before it makes an object. `completion` runs on a global queue with the data, or
    // with an NSItemProviderError: unavailableCoercion when the item's type is not the one asked for,
    // itemUnavailable when the file cannot be read.
    void loadDataRepresentation(const std::string& typeIdentifier, DataHandler completion) const;

private:
    using Reader = std::function<std::shared_ptr<NSObject>(std::span<const std::uint8_t>)>;

    bool readsAny(const std::vector<std::string>& readableTypes) const;
    void load(const std::vector<std::string>& readableTypes, std::string className, Reader reader,
              LoadHandler completion) const;

    std::filesystem::path file_;
    std::vector<std::string> types_;
};
