/*
 * Lays out a collection view's sections one after another along the scrolling direction, breaking
 * items into lines across the breadth. prepare() asks the delegate for sizes, insets and spacings,
 * falls back to the layout's own properties, and stores a frame for each item and each header or
 * footer of positive length, plus the total content size. The lookups scan that stored list, so
 * after a change of data, bounds or properties they keep giving the old frames until prepare()
 * runs again.
 */
#include <algorithm>

#include "UIKit/UICollectionView.h"

void UICollectionViewFlowLayout::prepare() {
    // Cleared before the view check, so a layout whose collection view is gone reports no elements
    // instead of old frames.
    attributes_.clear();
    contentSize_ = {};
    const auto view = collectionView();
    if (!view) return;
    const auto delegate = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->delegate());
    const bool vertical = scrollDirection == UICollectionViewScrollDirection::vertical;
    // Work in (along, across): "along" is the scrolling direction, "across" the breadth lines fill.
    const CGFloat breadth = vertical ? view->bounds().width() : view->bounds().height();
    const auto place = [&](CGFloat along, CGFloat across, CGFloat alongSize, CGFloat acrossSize) {
        return vertical ? CGRect(across, along, acrossSize, alongSize) : CGRect(along, across, alongSize, acrossSize);
    };
    CGFloat along = 0;
    const int sections = view->numberOfSections();
    for (int section = 0; section < sections; ++section) {
        const UIEdgeInsets inset =
            (delegate ? delegate->insetForSectionAt(*view, *this, section) : std::nullopt).value_or(sectionInset);
        const CGFloat lineSpacing =
            (delegate ? delegate->minimumLineSpacingForSectionAt(*view, *this, section) : std::nullopt)
                .value_or(minimumLineSpacing);
        const CGFloat itemSpacing =
            (delegate ? delegate->minimumInteritemSpacingForSectionAt(*view, *this, section) : std::nullopt)
                .value_or(minimumInteritemSpacing);
        const CGSize header =
            (delegate ? delegate->referenceSizeForHeaderInSection(*view, *this, section) : std::nullopt)
                .value_or(headerReferenceSize);
        const CGSize footer =
            (delegate ? delegate->referenceSizeForFooterInSection(*view, *this, section) : std::nullopt)
                .value_or(footerReferenceSize);
        const CGFloat headerLength = vertical ? header.height : header.width;
        if (headerLength > 0) {
            // Header and footer borrow item 0's index path, so an index path alone does not
            // identify an entry; the kind is needed too.
            attributes_.push_back({IndexPath::forItem(0, section), place(along, 0, headerLength, breadth),
                                   UICollectionElementKindSectionHeader});
        }
        along += headerLength + (vertical ? inset.top : inset.left);
        const CGFloat acrossStart = vertical ? inset.left : inset.top;
        const CGFloat acrossEnd = breadth - (vertical ? inset.right : inset.bottom);

        struct Item {
            IndexPath indexPath;
            CGFloat alongSize, acrossSize;
        };
        std::vector<Item> line;
        CGFloat lineAcross = 0;
        bool firstLine = true;
        // Places the collected items as one line and moves `along` past it. Line spacing is added
        // before a line, except the section's first, so none trails after the last one.
        const auto flush = [&](bool lastLine) {
            if (line.empty()) return;
            if (!firstLine) along += lineSpacing;
            firstLine = false;
            CGFloat thickness = 0;
            for (const auto& item : line) thickness = std::max(thickness, item.alongSize);
            CGFloat gap = itemSpacing;
            // A full line stretches its gap. With breadth 320, no insets, items 50 wide and
            // spacing 10, five items need 290 and a sixth would need 350, so the gap becomes (320
            // - 250) / 4 = 17.5. The size test keeps a lone item from dividing by zero.
            if (!lastLine && line.size() > 1) {
                CGFloat used = 0;
                for (const auto& item : line) used += item.acrossSize;
                gap = (acrossEnd - acrossStart - used) / static_cast<CGFloat>(line.size() - 1);
            }
            CGFloat across = acrossStart;
            for (const auto& item : line) {
                const CGFloat offset = (thickness - item.alongSize) / 2;
                attributes_.push_back({item.indexPath, place(along + offset, across, item.alongSize, item.acrossSize),
                                       std::nullopt});
                across += item.acrossSize + gap;
            }
            along += thickness;
            line.clear();
            lineAcross = 0;
        };
        const int items = view->numberOfItemsInSection(section);
        for (int index = 0; index < items; ++index) {
            const auto indexPath = IndexPath::forItem(index, section);
            const CGSize size =
                (delegate ? delegate->sizeForItemAt(*view, *this, indexPath) : std::nullopt).value_or(itemSize);
            const Item item{indexPath, vertical ? size.height : size.width, vertical ? size.width : size.height};
            const CGFloat needed = lineAcross + (line.empty() ? 0 : itemSpacing) + item.acrossSize;
            // An empty line accepts its item whatever the size, so an item broader than the space
            // between the insets gets a line of its own.
            if (!line.empty() && acrossStart + needed > acrossEnd) flush(false);
            // Summed afresh instead of taken from `needed`, because flush may just have emptied
            // the line and reset lineAcross.
            lineAcross += (line.empty() ? 0 : itemSpacing) + item.acrossSize;
            line.push_back(item);
        }
        flush(true);
        along += vertical ? inset.bottom : inset.right;
        const CGFloat footerLength = vertical ? footer.height : footer.width;
        if (footerLength > 0) {
            attributes_.push_back({IndexPath::forItem(0, section), place(along, 0, footerLength, breadth),
                                   UICollectionElementKindSectionFooter});
        }
        along += footerLength;
    }
    contentSize_ = vertical ? CGSize{breadth, along} : CGSize{along, breadth};
}

std::vector<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElements(
    const CGRect& rect) const {
    std::vector<UICollectionViewLayoutAttributes> found;
    for (const auto& attributes : attributes_) {
        if (attributes.frame.intersects(rect)) found.push_back(attributes);
    }
    return found;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    for (const auto& attributes : attributes_) {
        // Without the kind test, looking up item 0 would return its section's header, which is
        // stored first.
        if (!attributes.representedElementKind && attributes.indexPath == indexPath) return attributes;
    }
    return std::nullopt;
}
