#include "Window/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Render/ScreenRenderer.h"
#include "UIKit/UIView.h"

namespace platform {

namespace {
struct WindowRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererRelease {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureRelease {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// One notch of the wheel moves content this far.
constexpr CGFloat pointsPerWheelNotch = 40;
}  // namespace

struct DesktopWindow::State {
    std::unique_ptr<SDL_Window, WindowRelease> window;
    std::unique_ptr<SDL_Renderer, RendererRelease> renderer;
    std::unique_ptr<SDL_Texture, TextureRelease> texture;
    std::unique_ptr<ScreenRenderer> screen;
    CGSize points;
    bool pressed = false;

    // SDL's video stays started for the life of the process (a window closed early may open again).
    ~State() {
        texture.reset();
        renderer.reset();
        window.reset();
    }
};

std::variant<std::unique_ptr<DesktopWindow>, Error> DesktopWindow::open(CGSize points, const std::string& title) {
    // The frames are drawn by the CPU already: SDL only copies them to the window, with no graphics driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Error(WindowError{std::string("No display for a window: ") + SDL_GetError()});
    }
    auto state = std::make_unique<State>();
    state->points = points;
    state->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(points.width), static_cast<int>(points.height),
                                         SDL_WINDOW_ALLOW_HIGHDPI));
    if (!state->window) return Error(WindowError{std::string("Cannot open a window: ") + SDL_GetError()});
    state->renderer.reset(SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!state->renderer) return Error(WindowError{std::string("Cannot draw in the window: ") + SDL_GetError()});
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetRendererOutputSize(state->renderer.get(), &pixelWidth, &pixelHeight);
    const CGFloat scale = std::max(1.0, pixelWidth / points.width);
    state->screen = std::make_unique<ScreenRenderer>(scale);
    state->texture.reset(SDL_CreateTexture(state->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING,
                                           static_cast<int>(std::ceil(points.width * scale)),
                                           static_cast<int>(std::ceil(points.height * scale))));
    if (!state->texture) return Error(WindowError{std::string("Cannot draw in the window: ") + SDL_GetError()});
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(state)));
}

DesktopWindow::DesktopWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}
DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::handleEvents(WindowInput& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                state_->pressed = true;
                input.touchDown({static_cast<CGFloat>(event.button.x), static_cast<CGFloat>(event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (state_->pressed) {
                    input.touchMove({static_cast<CGFloat>(event.motion.x), static_cast<CGFloat>(event.motion.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !state_->pressed) break;
                state_->pressed = false;
                input.touchUp({static_cast<CGFloat>(event.button.x), static_cast<CGFloat>(event.button.y)});
                break;
            case SDL_MOUSEWHEEL: {
                const CGFloat direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                // Turning the wheel up shows what is above, as a finger moving down does.
                input.scroll({static_cast<CGFloat>(x), static_cast<CGFloat>(y)},
                             {-event.wheel.x * pointsPerWheelNotch * direction,
                              event.wheel.y * pointsPerWheelNotch * direction});
                break;
            }
            case SDL_TEXTINPUT: input.typeText(event.text.text); break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_BACKSPACE) input.deleteBackward();
                break;
            default: break;
        }
    }
    return true;
}

void DesktopWindow::present(const UIView& view) {
    const auto redrawn = state_->screen->render(view);
    if (redrawn.empty()) return;
    const FramePixels pixels = state_->screen->pixels();
    for (const auto& area : redrawn) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(state_->texture.get(), &rect, pixels.data + area.y * pixels.stride + area.x * 4,
                          pixels.stride);
    }
    SDL_RenderCopy(state_->renderer.get(), state_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(state_->renderer.get());
}

}  // namespace platform
