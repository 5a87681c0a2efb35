#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ObjC/NSObject.h"
#include "UIKit/UIGeometry.h"

class UICollectionView;

struct UICollectionViewLayoutAttributes {
    IndexPath indexPath;
    CGRect frame;
    // None for a cell; the kind for a supplementary view.
    std::optional<std::string> representedElementKind;
};

inline const std::string UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

// Decides where a collection view's items and supplementary views go.
class UICollectionViewLayout : public NSObject {
    NS_RUNTIME_NAME("UICollectionViewLayout")

    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }
    void setCollectionView(const std::shared_ptr<UICollectionView>& view) { collectionView_ = view; }

    // Recomputes everything from the collection view's data and size.
    virtual void prepare() = 0;
    virtual CGSize collectionViewContentSize() const = 0;
    virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(const CGRect& rect) const = 0;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const = 0;

private:
    std::weak_ptr<UICollectionView> collectionView_;
};

enum class UICollectionViewScrollDirection { vertical, horizontal };

// Items in lines: rows that fill the width for vertical scrolling, columns that fill the height for horizontal.
// Items of a full line are spread to touch both insets (the last line keeps the minimum spacing); a section's
// header and footer span the line's breadth. The delegate (UICollectionViewDelegateFlowLayout) can give each
// size, inset and spacing per section or item.
class UICollectionViewFlowLayout final : public UICollectionViewLayout {
    NS_RUNTIME_NAME("UICollectionViewFlowLayout")

    UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirection::vertical;
    CGSize itemSize{50, 50};
    CGFloat minimumLineSpacing = 10;
    CGFloat minimumInteritemSpacing = 10;
    UIEdgeInsets sectionInset;
    CGSize headerReferenceSize;
    CGSize footerReferenceSize;

    void prepare() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const override;

private:
    std::vector<UICollectionViewLayoutAttributes> attributes_;
    CGSize contentSize_;
};
