#include "ImageIO/JPEGCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <new>
#include <type_traits>
#include <utility>

// jpeglib.h needs <cstdio> before it, and jerror.h needs jpeglib.h.
#include <jpeglib.h>
#include <jerror.h>

#include "ImageIO/ColorProfile.h"
#include "ImageIO/ExifOrientation.h"
#include "ImageIO/ImageCodec.h"
#include "ImageIO/LongJump.h"

namespace platform::detail {
namespace {

// libjpeg's default handler prints and exits the process; ours jumps back to the caller, and also stops on warnings
// that mean the compressed data is cut or damaged (libjpeg would otherwise fill the rest of the picture with grey).
struct ErrorManager {
    jpeg_error_mgr library{};
    std::jmp_buf jump{};
};

static_assert(std::is_standard_layout_v<ErrorManager>, "libjpeg hands back a pointer to the first member");

[[noreturn]] void jumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

bool meansDamagedData(int messageCode) {
    switch (messageCode) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

void emitMessage(j_common_ptr info, int level) {
    constexpr int warning = -1;
    if (level == warning && meansDamagedData(info->err->msg_code)) jumpOut(info);
}

void outputNothing(j_common_ptr) {}

template <class Info>
void useErrorManager(Info& info, ErrorManager& errors) {
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = jumpOut;
    errors.library.emit_message = emitMessage;
    errors.library.output_message = outputNothing;
}

// Each scan of a progressive JPEG walks every block of its components, however few bytes it holds (an
// arithmetic-coded scan needs next to none), so a small hostile file could keep a thread busy for minutes: the work of
// a decode is its scans times their blocks. A baseline picture walks each block once. The bound allows eight walks
// over one full-size plane of the largest picture we decode: baseline pictures of that size in any colour space, and
// progressive 4:2:0 photos with the usual ten scans up to about that size. Tiny pictures with endless scans stop at the
// scan count where libjpeg-turbo's own tools stop.
constexpr int maximumScans = 500;
constexpr std::uint64_t maximumBlockWalks = 8 * std::uint64_t(maximumDecodedPixels / 64);

// Beside the output, a progressive (or otherwise multi-scan) decode keeps all of the picture's coefficients, two bytes
// each: 3 bytes a pixel for 4:2:0 colour, 6 for 4:4:4, whatever scale the output has. This allows progressive 4:2:0
// pictures of about 89 megapixels. Above it libjpeg would need a backing store, which it lacks, and refuses.
constexpr long maximumCoefficientBytes = 256L << 20;

// libjpeg calls this before each step of its input and output passes; it counts each scan's blocks once.
struct WorkMonitor {
    jpeg_progress_mgr library{};
    int countedScan = 0;
    std::uint64_t blockWalks = 0;

    static void check(j_common_ptr common) {
        const auto* info = reinterpret_cast<j_decompress_ptr>(common);
        auto& monitor = *reinterpret_cast<WorkMonitor*>(info->progress);
        if (info->input_scan_number == monitor.countedScan) return;
        monitor.countedScan = info->input_scan_number;
        for (int i = 0; i < info->comps_in_scan; ++i) {
            const auto* component = info->cur_comp_info[i];
            monitor.blockWalks += std::uint64_t(component->width_in_blocks) * component->height_in_blocks;
        }
        if (monitor.countedScan > maximumScans || monitor.blockWalks > maximumBlockWalks) jumpOut(common);
    }
};

static_assert(std::is_standard_layout_v<WorkMonitor>, "libjpeg hands back a pointer to the first member");

// Creating the libjpeg objects may fail too, so that happens inside the guarded calls; destroying a zeroed, never
// created object does nothing.
struct Decompressor {
    ErrorManager errors;
    WorkMonitor monitor;
    jpeg_decompress_struct info{};

    Decompressor() { useErrorManager(info, errors); }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    void readHeader(std::span<const std::uint8_t> data) {
        jpeg_create_decompress(&info);
        info.mem->max_memory_to_use = maximumCoefficientBytes;
        monitor.library.progress_monitor = WorkMonitor::check;
        info.progress = &monitor.library;
        jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
        // EXIF (with the orientation) and the ICC colour profile; libjpeg skips other application segments.
        jpeg_save_markers(&info, exifMarker, 0xFFFF);
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
        jpeg_read_header(&info, TRUE);
    }

    // The EXIF segment's bytes, from "Exif\0\0" on; empty when there is none. Valid until decompression ends.
    std::span<const std::uint8_t> exif() const {
        constexpr std::string_view signature("Exif\0\0", 6);
        for (auto* marker = info.marker_list; marker != nullptr; marker = marker->next) {
            const std::span<const std::uint8_t> bytes(marker->data, marker->data_length);
            if (marker->marker == exifMarker && bytes.size() >= signature.size() &&
                std::equal(signature.begin(), signature.end(), bytes.begin())) {
                return bytes;
            }
        }
        return {};
    }

    // The ICC profile, which may be split over several segments; empty when there is none.
    void readColorProfile(std::vector<std::uint8_t>& profile) {
        JOCTET* bytes = nullptr;
        unsigned length = 0;
        if (jpeg_read_icc_profile(&info, &bytes, &length) == FALSE) return;
        const std::unique_ptr<JOCTET, decltype(&std::free)> owned(bytes, std::free);
        profile.assign(bytes, bytes + length);
    }

private:
    static constexpr int exifMarker = JPEG_APP0 + 1;
};

// Writes into a vector that doubles as needed. (libjpeg's own memory destination leaves a dangling pointer behind
// when it fails after growing.)
struct VectorDestination {
    jpeg_destination_mgr library{};
    std::vector<std::uint8_t> bytes;

    static constexpr std::size_t initialSize = 64 * 1024;

    static VectorDestination& of(j_compress_ptr info) { return *reinterpret_cast<VectorDestination*>(info->dest); }

    static void start(j_compress_ptr info) {
        auto& destination = of(info);
        destination.grow(info, initialSize);
    }
    static boolean flush(j_compress_ptr info) {
        auto& destination = of(info);
        destination.grow(info, destination.bytes.size() * 2);
        return TRUE;
    }
    static void finish(j_compress_ptr info) {
        auto& destination = of(info);
        destination.bytes.resize(destination.bytes.size() - destination.library.free_in_buffer);
    }

    void grow(j_compress_ptr info, std::size_t newSize) {
        const std::size_t used = bytes.size();
        bool grown = false;
        try {
            bytes.resize(newSize);
            grown = true;
        } catch (const std::bad_alloc&) {
        }
        if (!grown) jumpOut(reinterpret_cast<j_common_ptr>(info));
        library.next_output_byte = bytes.data() + used;
        library.free_in_buffer = newSize - used;
    }
};

static_assert(std::is_standard_layout_v<VectorDestination>, "libjpeg hands back a pointer to the first member");

struct Compressor {
    ErrorManager errors;
    jpeg_compress_struct info{};
    VectorDestination destination;

    Compressor() { useErrorManager(info, errors); }
    ~Compressor() { jpeg_destroy_compress(&info); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    void start(int width, int height, int quality) {
        jpeg_create_compress(&info);
        destination.library.init_destination = VectorDestination::start;
        destination.library.empty_output_buffer = VectorDestination::flush;
        destination.library.term_destination = VectorDestination::finish;
        info.dest = &destination.library;
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = 4;
        info.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
    }
};

bool isCMYK(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Adobe applications write CMYK inverted (255 = no ink), and their marker says so; plain CMYK has 255 = full ink.
void convertCMYKToRGBA(Bitmap& bitmap, bool inverted) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        const unsigned black = inverted ? pixel[3] : 255u - pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            const unsigned ink = inverted ? pixel[channel] : 255u - pixel[channel];
            pixel[channel] = static_cast<std::uint8_t>((ink * black + 127) / 255);
        }
        pixel[3] = 255;
    }
}

}  // namespace

std::optional<PixelSize> readJPEGSize(std::span<const std::uint8_t> data) {
    if (data.empty()) return std::nullopt;
    Decompressor decompressor;
    auto& info = decompressor.info;
    if (!finishesWithoutLongJump(decompressor.errors.jump, [&] { decompressor.readHeader(data); })) {
        return std::nullopt;
    }
    return PixelSize{int(info.image_width), int(info.image_height)};
}

std::optional<Bitmap> decodeJPEG(std::span<const std::uint8_t> data, int scaleDenominator) {
    if (data.empty()) return std::nullopt;
    Decompressor decompressor;
    auto& info = decompressor.info;
    bool cmyk = false;
    bool sizeAccepted = false;
    std::vector<std::uint8_t> colorProfile;
    const bool headerRead = finishesWithoutLongJump(decompressor.errors.jump, [&] {
        decompressor.readHeader(data);
        if (!isDecodableSize({int(info.image_width), int(info.image_height)})) return;
        decompressor.readColorProfile(colorProfile);
        cmyk = isCMYK(info.jpeg_color_space);
        info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned>(scaleDenominator);
        jpeg_calc_output_dimensions(&info);
        sizeAccepted = info.output_components == 4;
    });
    if (!headerRead || !sizeAccepted) return std::nullopt;

    // A progressive picture is read whole while decompression starts, so work and memory limits refuse it there,
    // before the output is allocated.
    if (!finishesWithoutLongJump(decompressor.errors.jump, [&] { jpeg_start_decompress(&info); })) return std::nullopt;
    Bitmap bitmap;
    bitmap.width = int(info.output_width);
    bitmap.height = int(info.output_height);
    bitmap.rgba.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4);
    const bool decoded = finishesWithoutLongJump(decompressor.errors.jump, [&] {
        const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &bitmap.rgba[info.output_scanline * rowBytes];
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    });
    if (!decoded) return std::nullopt;
    if (cmyk) convertCMYKToRGBA(bitmap, info.saw_Adobe_marker);
    convertToSRGB(bitmap, colorProfile);
    return bitmap;
}

Orientation readJPEGOrientation(std::span<const std::uint8_t> data) {
    if (data.empty()) return Orientation::up;
    Decompressor decompressor;
    std::span<const std::uint8_t> exif;
    if (!finishesWithoutLongJump(decompressor.errors.jump, [&] {
            decompressor.readHeader(data);
            exif = decompressor.exif();
        })) {
        return Orientation::up;
    }
    return orientationInExif(exif);
}

std::vector<std::uint8_t> encodeJPEG(const Bitmap& bitmap, int quality) {
    if (!hasConsistentPixels(bitmap)) return {};
    Compressor compressor;
    auto& info = compressor.info;
    const bool encoded = finishesWithoutLongJump(compressor.errors.jump, [&] {
        compressor.start(bitmap.width, bitmap.height, quality);
        const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
        while (info.next_scanline < info.image_height) {
            // libjpeg's row type is not const, but compression only reads the rows.
            auto* row = const_cast<JSAMPLE*>(&bitmap.rgba[info.next_scanline * rowBytes]);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    });
    if (!encoded) return {};
    return std::move(compressor.destination.bytes);
}

std::optional<std::vector<std::uint8_t>> transcodeJPEG(std::span<const std::uint8_t> data, int quality) {
    if (data.empty()) return std::nullopt;
    Decompressor decompressor;
    auto& source = decompressor.info;
    bool rowsAreFinal = false;
    std::vector<std::uint8_t> colorProfile;
    const bool headerRead = finishesWithoutLongJump(decompressor.errors.jump, [&] {
        decompressor.readHeader(data);
        if (!isDecodableSize({int(source.image_width), int(source.image_height)})) return;
        decompressor.readColorProfile(colorProfile);
        if (!colorProfile.empty() || isCMYK(source.jpeg_color_space)) return;
        if (orientationInExif(decompressor.exif()) != Orientation::up) return;
        source.out_color_space = JCS_EXT_RGBA;
        jpeg_calc_output_dimensions(&source);
        rowsAreFinal = source.output_components == 4;
    });
    if (!headerRead || !rowsAreFinal) return std::nullopt;
    if (!finishesWithoutLongJump(decompressor.errors.jump, [&] { jpeg_start_decompress(&source); })) {
        return std::nullopt;
    }

    Compressor compressor;
    std::vector<std::uint8_t> row(std::size_t(source.output_width) * 4);
    JSAMPROW rowPointer = row.data();
    if (!finishesWithoutLongJump(compressor.errors.jump, [&] {
            compressor.start(int(source.output_width), int(source.output_height), quality);
        })) {
        return std::nullopt;
    }
    bool written = true;
    const bool read = finishesWithoutLongJump(decompressor.errors.jump, [&] {
        while (written && source.output_scanline < source.output_height) {
            jpeg_read_scanlines(&source, &rowPointer, 1);
            written = finishesWithoutLongJump(compressor.errors.jump,
                                              [&] { jpeg_write_scanlines(&compressor.info, &rowPointer, 1); });
        }
        if (written) jpeg_finish_decompress(&source);
    });
    if (!read || !written) return std::nullopt;
    if (!finishesWithoutLongJump(compressor.errors.jump, [&] { jpeg_finish_compress(&compressor.info); })) {
        return std::nullopt;
    }
    return std::move(compressor.destination.bytes);
}

}  // namespace platform::detail
