/*
 * Describes a view tree for scripts and error messages, in two ways. The dumps walk the tree and
 * write every view they reach, marking a hidden one but not entering it; the summary and the lists
 * of texts and images go through forEachShown, which skips hidden views altogether. Both draw on
 * the same small readers for a view's text and image, so a button or label reads alike everywhere.
 * System prompts are not views, so the dumps add them separately, and only for a window.
 */
#include "Automation/ScreenDump.h"

#include <cstdio>
#include <sstream>

namespace platform::detail {

namespace {
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Writes a line such as `UILabel #title (16 20 200 24) "Orders"`, where the brackets hold x, y,
// width and height; parts the view lacks are left out.
void appendText(const std::shared_ptr<UIView>& view, int depth, std::ostringstream& out) {
    const CGRect frame = view->frame();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << view->runtimeClassName();
    if (const auto controller = view->owningViewController()) out << " <" << controller->runtimeClassName() << ">";
    if (const auto& identifier = view->accessibilityIdentifier()) out << " #" << *identifier;
    out << " (" << number(frame.minX()) << ' ' << number(frame.minY()) << ' ' << number(frame.width()) << ' '
        << number(frame.height()) << ')';
    if (const auto text = visibleText(*view)) out << " \"" << *text << '"';
    if (const auto image = imageName(*view)) out << " image=" << *image;
    if (const auto value = view->accessibilityValue()) out << " [" << *value << ']';
    if (view->isHidden()) out << " hidden";
    if (view->alpha() != 1) out << " alpha=" << number(view->alpha());
    out << '\n';
    // The view's own line is already written, so a hidden view shows up in the dump while its
    // subviews do not.
    if (view->isHidden() || view->alpha() < 0.01) return;
    for (const auto& subview : view->subviews()) appendText(subview, depth + 1, out);
}

// An ordered object keeps the keys in the order they are set here. Class, frame, hidden, alpha and
// subviews are there for every view; the other keys appear only when there is something to tell.
nlohmann::ordered_json viewJSON(const std::shared_ptr<UIView>& view) {
    nlohmann::ordered_json json;
    json["class"] = std::string(view->runtimeClassName());
    if (const auto controller = view->owningViewController()) {
        json["controller"] = std::string(controller->runtimeClassName());
    }
    if (const auto& identifier = view->accessibilityIdentifier()) json["identifier"] = *identifier;
    const CGRect frame = view->frame();
    json["frame"] = {frame.minX(), frame.minY(), frame.width(), frame.height()};
    if (const auto text = visibleText(*view)) json["text"] = *text;
    if (const auto image = imageName(*view)) json["image"] = *image;
    if (const auto value = view->accessibilityValue()) json["value"] = *value;
    json["hidden"] = view->isHidden();
    json["alpha"] = view->alpha();
    if (const auto animating = view->animatingProperties(); !animating.empty()) json["animating"] = animating;
    if (const auto keys = view->layer()->animationKeys(); !keys.empty()) json["layerAnimations"] = keys;
    // Made before the visibility test so that a hidden view still gets a "subviews" key, with an
    // empty array.
    auto subviews = nlohmann::ordered_json::array();
    if (!view->isHidden() && view->alpha() >= 0.01) {
        for (const auto& subview : view->subviews()) subviews.push_back(viewJSON(subview));
    }
    json["subviews"] = subviews;
    return json;
}
}  // namespace

// Any other class gives none, even when its subviews show text; those are read when the walk
// reaches them.
std::optional<std::string> visibleText(const UIView& view) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) return label->text();
    if (const auto* button = dynamic_cast<const UIButton*>(&view)) return button->currentTitle();
    if (const auto* textView = dynamic_cast<const UITextView*>(&view)) return textView->text();
    return std::nullopt;
}

std::optional<std::string> imageName(const UIView& view) {
    std::shared_ptr<UIImage> image;
    if (const auto* imageView = dynamic_cast<const UIImageView*>(&view)) image = imageView->image();
    if (const auto* button = dynamic_cast<const UIButton*>(&view)) image = button->currentImage();
    if (!image) return std::nullopt;
    // An image without a name still counts as an image, which keeps it apart from a view that
    // shows none.
    return image->name().value_or("unnamed");
}

std::optional<std::string> screenName(const UIView& view) {
    const auto controller = view.owningViewController();
    if (!controller) return std::nullopt;
    const std::string_view name = controller->runtimeClassName();
    const auto dot = name.rfind('.');
    // Cuts after the last dot, so "Shop.OrdersViewController" gives "OrdersViewController"; a name
    // without a dot is kept whole.
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

bool isConcealed(const UIView& view) {
    if (!view.window()) return true;
    for (const UIView* current = &view; current; current = current->superview().get()) {
        // Each view's alpha is tested alone, not multiplied along the way: a view of alpha 0.05
        // inside another of 0.05 still counts as visible.
        if (current->isHidden() || current->alpha() < 0.01) return true;
    }
    return false;
}

bool isOnScreen(const UIView& view) {
    if (isConcealed(view)) return false;
    // Converting to a null view gives window coordinates, in which the ancestors' bounds are
    // compared below.
    const CGPoint centre = view.convert(view.bounds().center(), nullptr);
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        // Skips plain containers; only scroll views and the topmost ancestor, which has no
        // superview, limit what shows. A row from y 280 to 324 in a scroll view that ends at 300
        // has its centre at 302, so it is off screen although its top shows.
        if (!std::dynamic_pointer_cast<UIScrollView>(ancestor) && ancestor->superview()) continue;
        if (!ancestor->convert(ancestor->bounds(), nullptr).contains(centre)) return false;
    }
    return true;
}

std::string describe(const UIView& view) {
    std::string text(view.runtimeClassName());
    if (const auto& identifier = view.accessibilityIdentifier()) text += " #" + *identifier;
    return text;
}

namespace {
// Calls `visit` for every visible view under `root` (root included), in screen order. A button stands for the
// views it is made of, which show its title and image again.
template <class Visit>
void forEachShown(const std::shared_ptr<UIView>& root, const Visit& visit) {
    // Stopping here also leaves out everything below a hidden view. The views above the starting
    // root are not looked at, so a root inside a hidden view is still walked.
    if (root->isHidden() || root->alpha() < 0.01) return;
    visit(*root);
    if (std::dynamic_pointer_cast<UIButton>(root)) return;
    for (const auto& subview : root->subviews()) forEachShown(subview, visit);
}
}  // namespace

std::string summary(const std::shared_ptr<UIView>& root, std::size_t limit) {
    std::vector<std::string> entries;
    forEachShown(root, [&](const UIView& view) {
        std::string entry;
        if (const auto& identifier = view.accessibilityIdentifier()) entry = "#" + *identifier;
        if (const auto text = visibleText(view); text && !text->empty()) {
            entry += (entry.empty() ? "\"" : " \"") + *text + '"';
        }
        if (const auto image = imageName(view)) entry += (entry.empty() ? "image=" : " image=") + *image;
        // Views with no identifier, text or image, such as plain containers, add no entry, but
        // their subviews are still visited.
        if (!entry.empty()) entries.push_back(std::move(entry));
    });
    if (entries.empty()) return "nothing";
    std::string text;
    for (std::size_t index = 0; index < entries.size() && index < limit; ++index) {
        text += (index ? ", " : "") + entries[index];
    }
    // All entries are gathered before the limit applies, so the rest can be counted: 34 entries
    // with a limit of 30 end in "... (4 more)".
    if (entries.size() > limit) text += ", ... (" + std::to_string(entries.size() - limit) + " more)";
    return text;
}

// Empty texts are left out; equal texts are kept, one for each view that shows them.
std::vector<std::string> shownTexts(const std::shared_ptr<UIView>& root) {
    std::vector<std::string> texts;
    forEachShown(root, [&](const UIView& view) {
        if (const auto text = visibleText(view); text && !text->empty()) texts.push_back(*text);
    });
    return texts;
}

std::vector<std::string> shownImages(const std::shared_ptr<UIView>& root) {
    std::vector<std::string> images;
    forEachShown(root, [&](const UIView& view) {
        if (const auto image = imageName(view)) images.push_back(*image);
    });
    return images;
}

std::string dumpText(const std::shared_ptr<UIView>& root) {
    std::ostringstream out;
    appendText(root, 0, out);
    if (!std::dynamic_pointer_cast<UIWindow>(root)) return out.str();
    for (const auto& prompt : platform::SystemPrompts::pending()) {
        out << "prompt " << prompt.kind << " \"" << prompt.text << "\" [";
        for (std::size_t index = 0; index < prompt.choices.size(); ++index) {
            out << (index ? " | " : "") << prompt.choices[index];
        }
        out << "]\n";
    }
    return out.str();
}

// The shape depends on the root: a window gives an object with "window" and "prompts", the latter
// even when no prompt waits, while any other view gives its own object directly.
nlohmann::ordered_json dumpJSON(const std::shared_ptr<UIView>& root) {
    if (!std::dynamic_pointer_cast<UIWindow>(root)) return viewJSON(root);
    nlohmann::ordered_json json;
    json["window"] = viewJSON(root);
    auto prompts = nlohmann::ordered_json::array();
    for (const auto& prompt : platform::SystemPrompts::pending()) {
        // Each inner list is a pair that starts with a string, which makes the JSON library build
        // an object here and not an array.
        prompts.push_back({{"kind", prompt.kind}, {"text", prompt.text}, {"choices", prompt.choices}});
    }
    json["prompts"] = prompts;
    return json;
}

}  // namespace platform::detail
