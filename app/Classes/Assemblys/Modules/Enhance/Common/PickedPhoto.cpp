/*
 * Turns picker results into images or refusals. Each result has its own load: the bytes arrive,
 * decodePickedPhoto judges the header and then decodes, and the outcome is handed to the main
 * queue. A variant carries that outcome, so exactly one of the two callbacks runs for it.
 */
#include "Assemblys/Modules/Enhance/Common/PickedPhoto.h"

#include "Dispatch/DispatchQueue.h"
#include "ImageIO/ImageCodec.h"
#include "Resources/R.h"

std::string PickedPhotoRefusal::title() const { return R::string("enhance.picked.photo.error.title"); }

std::string PickedPhotoRefusal::message() const {
    if (kind == Kind::notAnImage) return R::string("enhance.picked.photo.not.image.message");
    return R::format("enhance.picked.photo.too.large.message", static_cast<int>(megapixels),
                     static_cast<int>(maximumPickedPixels / 1'000'000));
}

namespace {
// The photo in `data`, decoded only once its header says it is an image of a size the flow takes.
std::variant<std::shared_ptr<UIImage>, PickedPhotoRefusal> decodePickedPhoto(const std::vector<std::uint8_t>& data) {
    const auto info = platform::ImageCodec::inspect(data);
    if (!info) return PickedPhotoRefusal{PickedPhotoRefusal::Kind::notAnImage};
    // Widened before the multiplication: 50,000 by 50,000 is 2,500,000,000, more than a signed
    // 32-bit int holds.
    const auto pixels = static_cast<std::int64_t>(info->width) * info->height;
    // The limit itself is allowed: 8000 by 5000 is exactly 40,000,000 and passes.
    if (pixels > maximumPickedPixels) {
        // Adding half a million rounds to the nearest megapixel: 8064 by 6048 is 48,771,072
        // pixels, reported as 49.
        return PickedPhotoRefusal{PickedPhotoRefusal::Kind::tooLarge, (pixels + 500'000) / 1'000'000};
    }
    auto image = UIImage::fromData(data);
    // A readable header does not promise readable pixels, so a failed decode is refused as well.
    if (!image) return PickedPhotoRefusal{PickedPhotoRefusal::Kind::notAnImage};
    return image;
}
}  // namespace

void loadPickedPhotos(const std::vector<PHPickerResult>& results, std::function<void(std::shared_ptr<UIImage>)> picked,
                      std::function<void(PickedPhotoRefusal)> refused) {
    for (const auto& result : results) {
        const auto& provider = result.itemProvider;
        // Results that offer no image are skipped without a call to either callback.
        if (!provider || !provider->canLoadObject<UIImage>()) continue;
        provider->loadDataRepresentation(
            "public.image", [picked, refused](std::optional<std::vector<std::uint8_t>> data,
                                              std::optional<platform::Error>) {
                auto outcome = data ? decodePickedPhoto(*data)
                                    : PickedPhotoRefusal{PickedPhotoRefusal::Kind::notAnImage};
                DispatchQueue::main().async([picked, refused, outcome = std::move(outcome)] {
                    if (const auto* image = std::get_if<std::shared_ptr<UIImage>>(&outcome)) {
                        picked(*image);
                    } else {
                        refused(std::get<PickedPhotoRefusal>(outcome));
                    }
                });
            });
    }
}
