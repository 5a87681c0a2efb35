/*
 * Builds the black view of the video screen and puts into words what it shows. The text is made
 * anew at each call from the controller that owns the view and that controller's player, so there
 * is no copy to keep up to date.
 */
#include "AVKit/AVPlayerViewController.h"

#include <cstdio>
#include <filesystem>

#include "UIKit/UIScreen.h"

void AVPlayerViewController::loadView() {
    auto view = std::make_shared<AVPlayerView>(UIScreen::main().bounds());
    view->setBackgroundColor(UIColor::black());
    setView(std::move(view));
}

namespace {
// %g drops trailing zeros: 2.0 gives "2" and 1.5 gives "1.5".
std::string seconds(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string stateOf(const AVPlayer& player) {
    const auto& item = *player.currentItem();
    // Returns before the times are read, so a failed item is reported without numbers.
    if (item.status() == AVPlayerItemStatus::failed) return "failed";
    const double now = player.currentTime().seconds();
    const double length = item.duration().seconds();
    // The end is tested before the rate, so 2 of 2 s is "ended" whatever the rate still says.
    const std::string state = now >= length ? "ended" : player.rate() != 0 ? "playing" : "paused";
    return state + " " + seconds(now) + "/" + seconds(length) + " s";
}
}  // namespace

std::optional<std::string> AVPlayerView::accessibilityValue() const {
    // A value the base class already has wins over the text made here.
    if (const auto value = UIView::accessibilityValue()) return value;
    const auto controller = std::dynamic_pointer_cast<AVPlayerViewController>(owningViewController());
    const auto player = controller ? controller->player() : nullptr;
    // The item is checked here because stateOf dereferences it unchecked.
    if (!player || !player->currentItem()) return "no video";
    std::string text = std::filesystem::path(player->currentItem()->asset()->url().path()).filename().string() + " " + stateOf(*player);
    if (player->isMuted()) text += ", muted";
    if (!controller->showsPlaybackControls()) text += ", no controls";
    return text;
}
