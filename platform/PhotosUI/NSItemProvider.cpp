/*
 * Loads one file for a caller, either as an object made by a reader or as plain bytes. Both ways
 * settle on the calling thread whether the type fits, then queue a job that holds its own copies
 * of what it needs, so the provider may be gone by the time it runs. The job reports a type that
 * does not fit before it touches the file, and passes its completion either a result or an error.
 */
#include "PhotosUI/NSItemProvider.h"

#include <algorithm>

#include "Dispatch/DispatchQueue.h"
#include "Foundation/AtomicFile.h"
#include "PhotosUI/NSItemProviderError.h"
#include "PhotosUI/TypeIdentifier.h"

using platform::detail::typeConforms;

// The type is taken from file_ because the parameter has been moved from by then. This needs file_
// to stay declared before types_.
NSItemProvider::NSItemProvider(std::filesystem::path file)
    : file_(std::move(file)), types_{platform::detail::typeIdentifierOfFile(file_)} {}

bool NSItemProvider::readsAny(const std::vector<std::string>& readableTypes) const {
    return std::any_of(types_.begin(), types_.end(), [&](const std::string& type) {
        // The direction matters: the item's type must conform to the readable one, as public.jpeg
        // does to public.image, and not the other way round. An empty list of readable types
        // matches nothing.
        return std::any_of(readableTypes.begin(), readableTypes.end(),
                           [&](const std::string& readable) { return typeConforms(type, readable); });
    });
}

namespace {
using Failure = std::function<void(NSItemProviderError::Code, std::string)>;

// The file's bytes; none after telling `fail` why they cannot be had.
std::optional<std::string> readItem(const std::filesystem::path& file, const Failure& fail) {
    std::optional<std::string> contents;
    try {
        contents = platform::detail::readFile(file);
    } catch (const platform::detail::FileError& error) {
        fail(NSItemProviderError::Code::itemUnavailable, error.what());
        return std::nullopt;
    }
    // A read that ends without contents and without an exception is reported as a missing file.
    // Contents of zero length still count as contents and are passed on.
    if (!contents) fail(NSItemProviderError::Code::itemUnavailable, "The item " + file.string() + " is gone");
    return contents;
}
}  // namespace

void NSItemProvider::load(const std::vector<std::string>& readableTypes, std::string className, Reader reader,
                          LoadHandler completion) const {
    const bool readable = readsAny(readableTypes);
    DispatchQueue::global(QualityOfService::userInitiated)
        .async([file = file_, readable, className = std::move(className), reader = std::move(reader),
                completion = std::move(completion)] {
            // Without a completion nobody would get the result, so the file is not even read.
            if (!completion) return;
            // Captures by reference, so it may be called only while this job runs and must not be
            // kept or handed to another queue.
            const Failure fail = [&](NSItemProviderError::Code code, std::string message) {
                completion(nullptr, NSItemProviderError{code, std::move(message)});
            };
            if (!readable) {
                return fail(NSItemProviderError::Code::unavailableCoercion,
                            "The item's type cannot be loaded as " + className);
            }
            const auto contents = readItem(file, fail);
            if (!contents) return;
            // Views the string's bytes without copying them, so the span ends with contents; a
            // reader that keeps the data has to copy it.
            const std::span data(reinterpret_cast<const std::uint8_t*>(contents->data()), contents->size());
            auto object = reader(data);
            // The type was judged without looking at the contents, so a file may pass that check
            // and still not decode.
            if (!object) {
                return fail(NSItemProviderError::Code::unavailableCoercion,
                            "The item " + file.filename().string() + " could not be read as " + className);
            }
            completion(std::move(object), std::nullopt);
        });
}

void NSItemProvider::loadDataRepresentation(const std::string& typeIdentifier, DataHandler completion) const {
    // Conformance is enough here too: asking for "public.image" also yields the bytes of a
    // public.jpeg item, unconverted.
    const bool readable = readsAny({typeIdentifier});
    DispatchQueue::global(QualityOfService::userInitiated)
        .async([file = file_, readable, typeIdentifier, completion = std::move(completion)] {
            if (!completion) return;
            const Failure fail = [&](NSItemProviderError::Code code, std::string message) {
                completion(std::nullopt, NSItemProviderError{code, std::move(message)});
            };
            if (!readable) {
                return fail(NSItemProviderError::Code::unavailableCoercion,
                            "The item has no representation of type " + typeIdentifier);
            }
            const auto contents = readItem(file, fail);
            if (!contents) return;
            completion(std::vector<std::uint8_t>(contents->begin(), contents->end()), std::nullopt);
        });
}
