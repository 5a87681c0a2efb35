/*
 * Reads the facts about a Lottie file once through rlottie and keeps them in an immutable value;
 * the loaded model is dropped on return. A bundle lookup by name resolves to a path and goes
 * through the same loading, so both fail with a null pointer.
 */
#include "VectorAnimation/VectorAnimation.h"

#include <rlottie.h>

std::shared_ptr<const VectorAnimation> VectorAnimation::fromFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // The error_code overload reports failure as false instead of throwing, and a directory is
    // turned away as well.
    if (!std::filesystem::is_regular_file(path, ignored)) return nullptr;
    // Each view reads its file once; rlottie's own cache would only keep the model longer.
    const auto animation = rlottie::Animation::loadFromFile(path.string(), false);
    // Refusing zero frames lets the view compute frameCount() - 1 without wrapping around.
    if (!animation || animation->totalFrame() == 0) return nullptr;
    std::size_t width = 0;
    std::size_t height = 0;
    animation->size(width, height);
    return std::make_shared<const VectorAnimation>(path, animation->duration(),
                                                   animation->totalFrame(), animation->frameRate(),
                                                   CGSize{static_cast<CGFloat>(width), static_cast<CGFloat>(height)});
}

std::shared_ptr<const VectorAnimation> VectorAnimation::named(std::string_view name, const Bundle& bundle) {
    const auto path = bundle.pathForResource(name, "json");
    return path ? fromFile(*path) : nullptr;
}
