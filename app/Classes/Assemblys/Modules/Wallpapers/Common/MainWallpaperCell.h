/*
 * Declares the grid cell that shows a wallpaper's thumbnail. The list calls configure after each
 * dequeue, and prepareForReuse clears the earlier picture in between.
 */
#pragma once

#include <memory>
#include <string>

#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UIImageView.h"

// One generated wallpaper of the list.
class MainWallpaperCell final : public UICollectionViewCell {
    NS_RUNTIME_NAME("Orvelle.MainWallpaperCell")
    using UICollectionViewCell::UICollectionViewCell;

    std::shared_ptr<UIImageView> wallpaperImageView;

    void awakeFromNib() override;
    void prepareForReuse() override;
    // The thumbnail's size is taken from the image view's bounds at the time of the call.
    void configure(const std::string& url);
};
