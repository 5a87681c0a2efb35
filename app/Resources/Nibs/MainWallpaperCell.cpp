/*
 * Registers a builder that gives the wallpaper cell a single image view, clipped to its bounds
 * over a faint white background.
 */
#include "Assemblys/Modules/Wallpapers/Common/MainWallpaperCell.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "UIKit/UINib.h"

namespace {
// The wallpaper fills the cell.
[[maybe_unused]] const bool mainWallpaperCellNibRegistered = [] {
    // The name is derived from the type instead of being spelled out, so renaming the class
    // changes the registered name too.
    UINib::registerNib<MainWallpaperCell>(
        className<MainWallpaperCell>(), [](MainWallpaperCell& self, platform::InterfaceBuilder& builder) {
            const CGRect frame(0, 0, 103, 212);
            self.setFrame(frame);
            self.wallpaperImageView = builder.makeOutlet<UIImageView>("wallpaperImageView", frame);
            self.wallpaperImageView->setClipsToBounds(true);
            self.wallpaperImageView->setBackgroundColor(UIColor::withWhite(1, 0.08));
            // The image view starts at the cell's 103 by 212 points; both flexible sizes make it
            // follow when the cell is given another size.
            self.wallpaperImageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                         UIViewAutoresizing::flexibleHeight());
            self.contentView()->addSubview(self.wallpaperImageView);
        });
    return true;
}();
}  // namespace
