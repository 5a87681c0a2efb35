#include "PhotosUI/NSItemProvider.h"

#include <algorithm>

#include "Dispatch/DispatchQueue.h"
#include "Foundation/AtomicFile.h"
#include "PhotosUI/NSItemProviderError.h"
#include "PhotosUI/TypeIdentifier.h"

using platform::detail::typeConforms;

NSItemProvider::NSItemProvider(std::filesystem::path file)
    : file_(std::move(file)), types_{platform::detail::typeIdentifierOfFile(file_)} {}

bool NSItemProvider::readsAny(const std::vector<std::string>& readableTypes) const {
    return std::any_of(types_.begin(), types_.end(), [&](const std::string& type) {
        return std::any_of(readableTypes.begin(), readableTypes.end(),
                           [&](const std::string& readable) { return typeConforms(type, readable); });
    });
}

void NSItemProvider::load(const std::vector<std::string>& readableTypes, std::string className, Reader reader,
                          LoadHandler completion) const {
    const bool readable = readsAny(readableTypes);
    DispatchQueue::global(QualityOfService::userInitiated)
        .async([file = file_, readable, className = std::move(className), reader = std::move(reader),
                completion = std::move(completion)] {
            if (!completion) return;
            const auto fail = [&](NSItemProviderError::Code code, std::string message) {
                completion(nullptr, NSItemProviderError{code, std::move(message)});
            };
            if (!readable) {
                return fail(NSItemProviderError::Code::unavailableCoercion,
                            "The item's type cannot be loaded as " + className);
            }
            std::optional<std::string> contents;
            try {
                contents = platform::detail::readFile(file);
            } catch (const platform::detail::FileError& error) {
                return fail(NSItemProviderError::Code::itemUnavailable, error.what());
            }
            if (!contents) {
                return fail(NSItemProviderError::Code::itemUnavailable, "The item " + file.string() + " is gone");
            }
            const std::span data(reinterpret_cast<const std::uint8_t*>(contents->data()), contents->size());
            auto object = reader(data);
            if (!object) {
                return fail(NSItemProviderError::Code::unavailableCoercion,
                            "The item " + file.filename().string() + " could not be read as " + className);
            }
            completion(std::move(object), std::nullopt);
        });
}
