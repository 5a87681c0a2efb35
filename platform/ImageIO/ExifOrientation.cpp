#include "ImageIO/ExifOrientation.h"

#include <memory>

#include <libexif/exif-data.h>

namespace platform::detail {

Orientation orientationInExif(std::span<const std::uint8_t> exif) {
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(exif_data_new(), exif_data_unref);
    if (!data) return Orientation::up;
    // Following the specification would make libexif add the entries it finds missing; only what is there counts.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), exif.data(), static_cast<unsigned>(exif.size()));
    // The picture's own orientation is in the first directory; the second one describes the embedded thumbnail.
    const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components != 1 || entry->size < 2) {
        return Orientation::up;
    }
    const ExifShort value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    if (value < 1 || value > 8) return Orientation::up;
    return static_cast<Orientation>(value);
}

}  // namespace platform::detail
