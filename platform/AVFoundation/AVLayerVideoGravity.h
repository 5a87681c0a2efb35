#pragma once

// How a video fills the bounds of the view that shows it.
enum class AVLayerVideoGravity {
    resizeAspect,      // whole video visible, letterboxed
    resizeAspectFill,  // bounds filled, video cropped
    resize,            // stretched to the bounds
};
