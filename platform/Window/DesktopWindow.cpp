/*
 * Shows a rendered view tree in an SDL window and turns SDL's events into touches, scrolling and
 * typing. open() builds the window, renderer, screen renderer and texture in that order, as each
 * step needs an earlier one, and returns an Error at the first that fails. After that the caller
 * alternates handleEvents(), which empties the event queue into a WindowInput, with present(),
 * which uploads the redrawn areas to the texture and shows it. All of it works on one State, which
 * owns the SDL objects.
 */
#include "Window/DesktopWindow.h"

#include <algorithm>
#include <cmath>

#include "Render/ScreenRenderer.h"
#include "UIKit/UIView.h"
#include "Window/SDLLibrary.h"

namespace platform {

namespace {
using detail::SDLLibrary;

// Destroys an SDL object with the loaded library's function for it.
template <auto destroy>
struct SDLRelease {
    // Kept in each deleter because SDL's functions are reached through the loaded library, not
    // linked by name.
    const SDLLibrary* sdl;
    template <class Object>
    void operator()(Object* object) const {
        (sdl->*destroy)(object);
    }
};

// One notch of the wheel moves content this far.
constexpr CGFloat pointsPerWheelNotch = 40;
}  // namespace

// The handles start out null and are filled in by open(), so a State dropped halfway releases just
// what was made.
struct DesktopWindow::State {
    State(const SDLLibrary& library, CGSize size)
        : sdl(library),
          window(nullptr, {&library}),
          renderer(nullptr, {&library}),
          texture(nullptr, {&library}),
          points(size) {}

    const SDLLibrary& sdl;
    std::unique_ptr<SDL_Window, SDLRelease<&SDLLibrary::SDL_DestroyWindow>> window;
    std::unique_ptr<SDL_Renderer, SDLRelease<&SDLLibrary::SDL_DestroyRenderer>> renderer;
    std::unique_ptr<SDL_Texture, SDLRelease<&SDLLibrary::SDL_DestroyTexture>> texture;
    std::unique_ptr<ScreenRenderer> screen;
    CGSize points;
    // True between a left press and its release; it keeps moves and releases without a press from
    // reaching the input.
    bool pressed = false;

    // SDL's video stays started for the life of the process (a window closed early may open again).
    ~State() {
        // The texture belongs to the renderer and the renderer to the window, so they go in that
        // order; destroying a renderer first would free its textures under the handle.
        texture.reset();
        renderer.reset();
        window.reset();
    }
};

std::variant<std::unique_ptr<DesktopWindow>, Error> DesktopWindow::open(CGSize points, const std::string& title) {
    const auto loaded = loadOnce<SDLLibrary>();
    if (const auto* error = std::get_if<Error>(&loaded)) {
        return Error(WindowError{"No display for a window: " + error->description()});
    }
    const SDLLibrary& sdl = *std::get<const SDLLibrary*>(loaded);
    // The frames are drawn by the CPU already: SDL only copies them to the window, with no graphics driver.
    sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Hints are read when the window's surface and renderer are made, so they are set before
    // either.
    sdl.SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Error(WindowError{std::string("No display for a window: ") + sdl.SDL_GetError()});
    }
    auto state = std::make_unique<State>(sdl, points);
    state->window.reset(sdl.SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             static_cast<int>(points.width), static_cast<int>(points.height),
                                             SDL_WINDOW_ALLOW_HIGHDPI));
    if (!state->window) return Error(WindowError{std::string("Cannot open a window: ") + sdl.SDL_GetError()});
    state->renderer.reset(sdl.SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!state->renderer) {
        return Error(WindowError{std::string("Cannot draw in the window: ") + sdl.SDL_GetError()});
    }
    int pixelWidth = 0, pixelHeight = 0;
    sdl.SDL_GetRendererOutputSize(state->renderer.get(), &pixelWidth, &pixelHeight);
    // Pixels per point: a window 390 points wide with 780 pixels of output gives 2. It never falls
    // below 1.
    const CGFloat scale = std::max(1.0, pixelWidth / points.width);
    state->screen = std::make_unique<ScreenRenderer>(scale);
    // The texture is in pixels and rounded up, so a fractional scale still leaves room for the
    // last row and column. Streaming access suits the frequent partial updates in present().
    state->texture.reset(sdl.SDL_CreateTexture(state->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING,
                                               static_cast<int>(std::ceil(points.width * scale)),
                                               static_cast<int>(std::ceil(points.height * scale))));
    if (!state->texture) {
        return Error(WindowError{std::string("Cannot draw in the window: ") + sdl.SDL_GetError()});
    }
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(state)));
}

DesktopWindow::DesktopWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}
DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::handleEvents(WindowInput& input) {
    SDL_Event event;
    const SDLLibrary& sdl = state_->sdl;
    while (sdl.SDL_PollEvent(&event)) {
        switch (event.type) {
            // Returns at once; events queued behind the quit stay in SDL's queue.
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                state_->pressed = true;
                // Mouse positions come in window coordinates, which are the points the window was
                // opened with, so no scale is applied.
                input.touchDown({static_cast<CGFloat>(event.button.x), static_cast<CGFloat>(event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (state_->pressed) {
                    input.touchMove({static_cast<CGFloat>(event.motion.x), static_cast<CGFloat>(event.motion.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only if its press was seen here, so each touchUp follows a
                // touchDown.
                if (event.button.button != SDL_BUTTON_LEFT || !state_->pressed) break;
                state_->pressed = false;
                input.touchUp({static_cast<CGFloat>(event.button.x), static_cast<CGFloat>(event.button.y)});
                break;
            case SDL_MOUSEWHEEL: {
                // With flipped (natural) scrolling SDL reports the opposite sign; multiplying by
                // -1 turns it back.
                const CGFloat direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                int x = 0, y = 0;
                // The pointer's position is asked for separately, to tell what the wheel scrolls.
                // One notch down (y = -1) then becomes a movement of (0, -40), and one notch right
                // (x = 1) becomes (-40, 0).
                sdl.SDL_GetMouseState(&x, &y);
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
    // Nothing changed, so the window keeps the frame it already shows.
    if (redrawn.empty()) return;
    const FramePixels pixels = state_->screen->pixels();
    for (const auto& area : redrawn) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        // The source starts at the area's first pixel: rows are stride bytes apart and a pixel
        // takes 4 bytes. With a stride of 400, an area at x 10, y 2 starts at byte 840. The full
        // stride is passed as the pitch so that SDL skips the rest of each row.
        state_->sdl.SDL_UpdateTexture(state_->texture.get(), &rect,
                                      pixels.data + area.y * pixels.stride + area.x * 4, pixels.stride);
    }
    // The whole texture is copied, not just the new areas: it still holds what earlier frames
    // uploaded, and SDL does not promise to keep the back buffer after a present.
    state_->sdl.SDL_RenderCopy(state_->renderer.get(), state_->texture.get(), nullptr, nullptr);
    state_->sdl.SDL_RenderPresent(state_->renderer.get());
}

}  // namespace platform
