/*
 * Renders one frame of a vector animation into a Cairo image surface, keeping the loaded animation
 * and that single surface for each file. The surface stays owned here: asking for the same file at
 * another index or size frees it.
 */
#include "Render/VectorAnimationFrames.h"

#include <rlottie.h>

namespace platform::render {

// Defined here, where rlottie::Animation is complete, because destroying the entries deletes their
// animations.
VectorAnimationFrames::VectorAnimationFrames() = default;
VectorAnimationFrames::~VectorAnimationFrames() = default;

cairo_surface_t* VectorAnimationFrames::frame(const std::filesystem::path& file, std::size_t index, int width,
                                              int height) {
    auto& rendered = files_[file];
    // A file that fails to load leaves an entry without an animation, so the next call tries to
    // load it again.
    if (!rendered.animation) rendered.animation = rlottie::Animation::loadFromFile(file.string(), false);
    if (!rendered.animation || width <= 0 || height <= 0) return nullptr;
    if (rendered.surface && rendered.index == index && cairo_image_surface_get_width(rendered.surface.get()) == width &&
        cairo_image_surface_get_height(rendered.surface.get()) == height) {
        return rendered.surface.get();
    }
    rendered.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_surface_flush(rendered.surface.get());
    // rlottie draws premultiplied ARGB32 rows, as Cairo keeps them.
    rlottie::Surface target(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(rendered.surface.get())),
                            static_cast<std::size_t>(width), static_cast<std::size_t>(height),
                            static_cast<std::size_t>(cairo_image_surface_get_stride(rendered.surface.get())));
    rendered.animation->renderSync(index, target);
    cairo_surface_mark_dirty(rendered.surface.get());
    rendered.index = index;
    return rendered.surface.get();
}

}  // namespace platform::render
