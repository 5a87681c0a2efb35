#pragma once

#include <functional>
#include <memory>

#include "Common/Network/ImageToolReplyModels.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UIImageView.h"

// One search result: its image, and the download control on a blurred background until the result is saved.
class SearchAICell final : public UICollectionViewCell {
    NS_RUNTIME_NAME("Orvelle.SearchAICell")
    using UICollectionViewCell::UICollectionViewCell;

    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<UIView> blurView;
    // Set for each use of the cell; a tap on the download control calls it with the image the cell shows (none until
    // it has loaded).
    std::function<void(std::shared_ptr<UIImage>)> downloadImageTapped;
    bool isDownloaded = false;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const SearchAIImages& item);
};
