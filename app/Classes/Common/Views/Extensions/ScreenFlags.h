#pragma once

#include "QuartzCore/CGGeometry.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIScreen.h"

// The measures of a screen in points and the flags for the small phone screens: true only on the phone idiom with
// a longer side of exactly 667 or 736 points.
struct ScreenMeasures {
    CGFloat screenWidth = 0;
    CGFloat screenHeight = 0;
    UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::unspecified;

    static ScreenMeasures of(const UIScreen& screen, const UIDevice& device);

    CGFloat screenMaxLength() const { return screenWidth > screenHeight ? screenWidth : screenHeight; }
    bool isPhoneMaxLength667() const { return idiom == UIUserInterfaceIdiom::phone && screenMaxLength() == 667; }
    bool isPhoneMaxLength736() const { return idiom == UIUserInterfaceIdiom::phone && screenMaxLength() == 736; }
};

// The main screen's measures and flags, taken on first use and kept for the life of the process. Main thread.
CGFloat screenWidth();
CGFloat screenHeight();
CGFloat screenMaxLength();
bool isPhoneMaxLength667();
bool isPhoneMaxLength736();
