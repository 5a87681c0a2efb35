/*
 * Draws seeded pictures and enlarges uploaded ones with libgd, handing both back as encoded bytes
 * with their content type. For a drawing, the seed text is hashed, the hash starts a number
 * generator, and its rolls choose the colours and shapes before the seed itself is written on top.
 * An upload is checked by its signature, decoded, scaled and encoded as JPEG. Images in memory are
 * owned by a unique_ptr, so early returns release them too.
 */
#include "standin/ImageFactory.h"

#include <gd.h>
#include <gdfontg.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace standin {

std::string_view contentTypeOf(ImageFormat format) { return format == ImageFormat::png ? "image/png" : "image/jpeg"; }

std::string_view extensionOf(ImageFormat format) { return format == ImageFormat::png ? "png" : "jpg"; }

namespace {

constexpr int jpegQuality = 90;

struct ImageDeleter {
    void operator()(gdImage *image) const { gdImageDestroy(image); }
};
using Image = std::unique_ptr<gdImage, ImageDeleter>;

// libgd reports decoding problems of uploads on stderr; they are answered as errors instead.
void quietErrors() {
    // The error method is global to libgd, so it is set once for the process even when several
    // threads decode at the same time.
    static std::once_flag once;
    std::call_once(once, [] { gdSetErrorMethod([](int, const char *, va_list) {}); });
}

// Mixes in each byte by xor, then multiplies. Unsigned overflow wraps by definition, so a text
// gives the same hash on every run.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// A small deterministic generator, so that a seed always gives the same picture.
class Dice {
public:
    // Setting the lowest bit keeps the state from being zero, from which the shifts and xors in
    // roll() could never leave. Seeds that differ only in that bit therefore give the same rolls.
    explicit Dice(std::uint64_t seed) : state_(seed | 1) {}
    // Gives a number from 0 to below - 1; below must be positive, since it is the divisor.
    int roll(int below) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(below));
    }

private:
    std::uint64_t state_;
};

int colour(int red, int green, int blue) { return gdTrueColor(red, green, blue); }

// Interpolates in whole numbers: from 0 to 200 in 4 steps, steps 0 to 3 give 0, 50, 100 and 150.
// The end value is reached only at step == steps, so a gradient's last row stops just short of it.
int mix(int from, int to, int step, int steps) { return from + (to - from) * step / std::max(steps, 1); }

void drawGradient(gdImage *image, Dice &dice) {
    const int top[3] = {dice.roll(256), dice.roll(256), dice.roll(256)};
    const int bottom[3] = {dice.roll(256), dice.roll(256), dice.roll(256)};
    const int height = gdImageSY(image);
    for (int y = 0; y < height; ++y) {
        gdImageLine(image, 0, y, gdImageSX(image) - 1, y,
                    colour(mix(top[0], bottom[0], y, height), mix(top[1], bottom[1], y, height),
                           mix(top[2], bottom[2], y, height)));
    }
}

void drawShapes(gdImage *image, Dice &dice) {
    const int width = gdImageSX(image);
    const int height = gdImageSY(image);
    const int shortSide = std::min(width, height);
    for (int i = 0; i < 5; ++i) {
        // For a short side of 512 the size runs from 85 to 340. The inner max keeps the argument
        // of roll() positive when the side is a single pixel.
        const int size = shortSide / 6 + dice.roll(std::max(shortSide / 2, 1));
        const int fill = colour(dice.roll(256), dice.roll(256), dice.roll(256));
        const int x = dice.roll(width);
        const int y = dice.roll(height);
        if (dice.roll(2) == 0) {
            gdImageFilledEllipse(image, x, y, size, size, fill);
        } else {
            gdImageFilledRectangle(image, x - size / 2, y - size / 2, x + size / 2, y + size / 2, fill);
        }
    }
}

void drawLabel(gdImage *image, std::string_view text) {
    gdFontPtr font = gdFontGetGiant();
    // libgd wants a zero-terminated string of unsigned characters, and a string_view need not end
    // in a zero, so the text is copied.
    std::vector<unsigned char> characters(text.begin(), text.end());
    characters.push_back(0);
    const int width = font->w * static_cast<int>(text.size());
    // The box leaves a margin of 4 pixels around the text, which starts at 8, 8.
    gdImageFilledRectangle(image, 4, 4, 12 + width, 12 + font->h, colour(0, 0, 0));
    gdImageString(image, font, 8, 8, characters.data(), colour(255, 255, 255));
}

ImageFile encode(gdImage *image, ImageFormat format) {
    int size = 0;
    void *data = format == ImageFormat::png ? gdImagePngPtr(image, &size) : gdImageJpegPtr(image, &size, jpegQuality);
    ImageFile file{std::string(static_cast<const char *>(data), static_cast<std::size_t>(size)),
                   std::string(contentTypeOf(format))};
    // libgd allocated the buffer, so it must also free it; the bytes were copied into the file
    // above.
    gdFree(data);
    return file;
}

Image decode(std::string_view bytes) {
    quietErrors();
    void *data = const_cast<char *>(bytes.data());  // libgd reads the buffer without writing to it
    const int size = static_cast<int>(bytes.size());
    if (bytes.starts_with("\x89PNG")) return Image(gdImageCreateFromPngPtr(size, data));
    // The last argument asks libgd to carry on after recoverable JPEG warnings instead of
    // rejecting the upload.
    return Image(gdImageCreateFromJpegPtrEx(size, data, 1));
}

}  // namespace

// Compares only the leading signature, so a damaged file can pass here and still fail to decode.
bool looksLikeImage(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG\r\n\x1A\n");
}

ImageFile drawPicture(std::string_view seed, int width, int height, ImageFormat format) {
    Image image(gdImageCreateTrueColor(width, height));
    Dice dice(hashOf(seed));
    // The gradient covers the whole image, so it has to come first, and the label last to stay
    // readable. The shapes continue the gradient's sequence of rolls, so an added or removed roll
    // changes what follows it.
    drawGradient(image.get(), dice);
    drawShapes(image.get(), dice);
    drawLabel(image.get(), seed);
    return encode(image.get(), format);
}

std::optional<ImageFile> enlargePicture(std::string_view bytes, int longestSide) {
    // The size limit matters because decode() passes the length to libgd as an int.
    if (!looksLikeImage(bytes) || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    Image source = decode(bytes);
    if (!source) return std::nullopt;
    const int width = gdImageSX(source.get());
    const int height = gdImageSY(source.get());
    // With a longestSide of 1600, a 400x300 upload hits the cap of 2 and becomes 800x600, 1000x500
    // is scaled by 1.6 to 1600x800, and 3000x2000 keeps its size because the factor never falls
    // below 1.
    const double scale = std::max(1.0, std::min(2.0, static_cast<double>(longestSide) / std::max(width, height)));
    const int targetWidth = static_cast<int>(width * scale);
    const int targetHeight = static_cast<int>(height * scale);
    Image target(gdImageCreateTrueColor(targetWidth, targetHeight));
    gdImageCopyResampled(target.get(), source.get(), 0, 0, 0, 0, targetWidth, targetHeight, width, height);
    return encode(target.get(), ImageFormat::jpeg);
}

}  // namespace standin
