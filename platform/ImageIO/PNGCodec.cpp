/*
 * Decodes and encodes PNG in memory: libpng pulls its input from a span through Reader and pushes
 * its output into a vector through Writer. Both classes own the libpng handles and free them on
 * every return path. Each group of libpng calls runs under its own finishesWithoutLongJump,
 * because a landing point is gone once the function that set it has returned. Decoding reads the
 * header, checks the size, sets up the conversion to RGBA, and only then allocates and reads the
 * pixels.
 */
#include "ImageIO/PNGCodec.h"

#include <cstring>
#include <new>
#include <utility>

#include <png.h>

#include "ImageIO/ColorProfile.h"
#include "ImageIO/LongJump.h"

namespace platform::detail {
namespace {

// libpng's default handlers print; errors jump back to the caller instead, and warnings are not worth a line.
[[noreturn]] void jumpOut(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// The order of the members matters, as info is created from png. Either may be null after
// construction, so callers check created() before anything else; the destructor copes with null
// handles.
struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;

    explicit Reader(std::span<const std::uint8_t> input) : data(input) {}
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool created() const { return png != nullptr && info != nullptr; }

    static void read(png_structp png, png_bytep out, std::size_t length) {
        auto& reader = *static_cast<Reader*>(png_get_io_ptr(png));
        // The offset never passes the end, so the subtraction cannot wrap. With 10 bytes of data
        // and 8 consumed, a request for 4 finds 2 left and jumps out; png_error does not return,
        // so the copy below never runs short.
        if (reader.data.size() - reader.offset < length) png_error(png, "cut short");
        std::memcpy(out, reader.data.data() + reader.offset, length);
        reader.offset += length;
    }

    void readHeader() {
        // libpng keeps this pointer and hands it back to read(), so the reader must stay at its
        // address; the deleted copy operations also rule out moves.
        png_set_read_fn(png, this, read);
        png_read_info(png, info);
    }

    // The embedded ICC profile; empty when there is none. libpng keeps it while the reader lives.
    std::span<const std::uint8_t> colorProfile() const {
        png_charp name = nullptr;
        int compression = 0;
        png_bytep profile = nullptr;
        png_uint_32 length = 0;
        if (png_get_iCCP(png, info, &name, &compression, &profile, &length) == 0) return {};
        return {profile, length};
    }

    PixelSize size() const { return {int(png_get_image_width(png, info)), int(png_get_image_height(png, info))}; }

    // Asks libpng for 8-bit RGBA whatever the stored layout; true when it will deliver that.
    bool requestRGBA() {
        // These are the stored values, taken before any conversion is requested. The requests
        // below add up: a 1-bit gray pixel of value 1 becomes 255, then three equal colour
        // samples, then gets an alpha of 255.
        const int colorType = png_get_color_type(png, info);
        const int bitDepth = png_get_bit_depth(png, info);
        if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
        if (bitDepth == 16) png_set_scale_16(png);
        if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
        // Adds opaque alpha just where the rows still have no alpha channel; alpha from the file
        // or from a tRNS chunk is kept.
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        // Has to follow all the requests above: it applies them to info, so that the row size read
        // next describes the converted rows.
        png_read_update_info(png, info);
        return png_get_rowbytes(png, info) == std::size_t(size().width) * 4;
    }
};

struct Writer {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> bytes;

    // Has to be spelled out, since the deleted copy constructor suppresses the implicit default
    // one.
    Writer() = default;
    ~Writer() { png_destroy_write_struct(&png, &info); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool created() const { return png != nullptr && info != nullptr; }

    static void write(png_structp png, png_bytep chunk, std::size_t length) {
        auto& writer = *static_cast<Writer*>(png_get_io_ptr(png));
        bool appended = false;
        // An exception must not travel through libpng's C frames, so it ends here and becomes a
        // libpng error. That error is raised after the handler, because a long jump out of a catch
        // block would skip the exception's cleanup.
        try {
            writer.bytes.insert(writer.bytes.end(), chunk, chunk + length);
            appended = true;
        } catch (const std::bad_alloc&) {
        }
        if (!appended) png_error(png, "out of memory");
    }
    // The bytes are already in the vector, so there is nothing to flush; a null callback would
    // select libpng's stdio default instead.
    static void flush(png_structp) {}
};

}  // namespace

std::optional<PixelSize> readPNGSize(std::span<const std::uint8_t> data) {
    Reader reader(data);
    if (!reader.created()) return std::nullopt;
    if (!finishesWithoutLongJump(png_jmpbuf(reader.png), [&] { reader.readHeader(); })) return std::nullopt;
    return reader.size();
}

std::optional<Bitmap> decodePNG(std::span<const std::uint8_t> data) {
    Reader reader(data);
    if (!reader.created()) return std::nullopt;
    bool deliversRGBA = false;
    const bool headerRead = finishesWithoutLongJump(png_jmpbuf(reader.png), [&] {
        reader.readHeader();
        // An undecodable size leaves deliversRGBA false, so the function returns before any pixel
        // memory is allocated.
        if (isDecodableSize(reader.size())) deliversRGBA = reader.requestRGBA();
    });
    if (!headerRead || !deliversRGBA) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = reader.size().width;
    bitmap.height = reader.size().height;
    bitmap.rgba.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4);
    // Built outside the protected call, as a long jump would skip the vector's destructor.
    std::vector<png_bytep> rows(std::size_t(bitmap.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &bitmap.rgba[y * std::size_t(bitmap.width) * 4];
    // Reading to the end also checks that the file is whole, so a cut after the last pixel row is refused too.
    const bool decoded = finishesWithoutLongJump(png_jmpbuf(reader.png), [&] {
        png_read_image(reader.png, rows.data());
        png_read_end(reader.png, nullptr);
    });
    if (!decoded) return std::nullopt;
    // Must happen while the reader lives, since the profile's bytes belong to libpng.
    convertToSRGB(bitmap, reader.colorProfile());
    return bitmap;
}

std::vector<std::uint8_t> encodePNG(const Bitmap& bitmap) {
    // Guarantees a positive height and a full buffer, so each row pointer below has width * 4
    // bytes behind it.
    if (!hasConsistentPixels(bitmap)) return {};
    Writer writer;
    if (!writer.created()) return {};
    std::vector<png_bytep> rows(std::size_t(bitmap.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // libpng's row type is not const, but writing only reads the rows.
        rows[y] = const_cast<png_bytep>(&bitmap.rgba[y * std::size_t(bitmap.width) * 4]);
    }
    const bool encoded = finishesWithoutLongJump(png_jmpbuf(writer.png), [&] {
        png_set_write_fn(writer.png, &writer, Writer::write, Writer::flush);
        png_set_IHDR(writer.png, writer.info, png_uint_32(bitmap.width), png_uint_32(bitmap.height), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(writer.png, writer.info);
        png_write_image(writer.png, rows.data());
        png_write_end(writer.png, nullptr);
    });
    if (!encoded) return {};
    // A member is not moved implicitly on return; without std::move the whole file would be
    // copied.
    return std::move(writer.bytes);
}

}  // namespace platform::detail
