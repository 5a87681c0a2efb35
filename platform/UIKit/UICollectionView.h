/*
 * Declares a scrolling grid together with the interfaces it asks for content, reactions and sizes.
 * The data source supplies counts and views, the layout supplies frames, and the view joins them
 * during layoutSubviews. Views are registered under an identifier first and dequeued by the data
 * source later. Data source and delegate are held weakly, so their owner must keep them alive.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "UIKit/ReuseRegistry.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UICollectionViewLayout.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScrollView.h"
#include "UIKit/VisibleCells.h"

// Counts are asked for after a reload, views only as elements come into sight. The answers should
// agree with each other until the next reloadData, because the counts are cached.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual int numberOfSections(UICollectionView&) { return 1; }
    virtual int numberOfItemsInSection(UICollectionView& collectionView, int section) = 0;
    // Must not return null: the collection view stops the program if it does.
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) = 0;
    virtual std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView&,
                                                                                       const std::string&,
                                                                                       const IndexPath&) {
        // Null leaves the element out, even when the layout has set a frame for it.
        return nullptr;
    }
};

// Extends the scroll view's delegate, so one object receives both scrolling and item callbacks.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    // Called for a tap, after the item has become the selected one; selectItem itself does not
    // make this call.
    virtual void didSelectItemAt(UICollectionView&, const IndexPath&) {}
    virtual void willDisplay(UICollectionView&, const std::shared_ptr<UICollectionViewCell>&, const IndexPath&) {}
    virtual void didEndDisplaying(UICollectionView&, const std::shared_ptr<UICollectionViewCell>&, const IndexPath&) {}
};

// The flow layout's questions to the delegate; none means "use the layout's own value".
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    virtual std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) {
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                                       int) {
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForHeaderInSection(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForFooterInSection(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
};

// The top, centeredVertically and bottom values act on y, the left, centeredHorizontally and right
// values on x, and none keeps the current offset.
enum class UICollectionViewScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };

// A grid of items placed by its layout. As in a table view, only items inside the visible area have cells, which
// are reused through their reuse identifiers, and the delegate hears willDisplay and didEndDisplaying.
class UICollectionView : public UIScrollView {
    NS_RUNTIME_NAME("UICollectionView")

    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    // Use this and not the constructor alone: the constructor stores the layout, but make also
    // tells the layout which view it serves.
    static std::shared_ptr<UICollectionView> make(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    // Made by an interface file: its layout becomes its own, as make does it for one made in code.
    void initWithCoder() override;

    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    // Null is accepted: the views are dropped and nothing is shown until a layout is set.
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);
    // Null once the data source has been destroyed, which then counts as having no sections.
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return collectionDelegate_.lock(); }
    // Also hands the delegate to the scroll view and reloads.
    void setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate);

    void registerNib(const std::shared_ptr<UINib>& nib, const std::string& reuseIdentifier);
    template <class Cell>
    void registerClass(const std::string& reuseIdentifier) {
        // The factory builds cells with no arguments, so Cell needs a default constructor.
        cells_.reusePool().registerFactory(reuseIdentifier, [] { return std::make_shared<Cell>(); });
    }
    void registerSupplementaryNib(const std::shared_ptr<UINib>& nib, const std::string& kind,
                                  const std::string& reuseIdentifier);
    template <class View>
    void registerSupplementaryClass(const std::string& kind, const std::string& reuseIdentifier) {
        // The key must match the one dequeueReusableSupplementaryView builds, kind first and then
        // the identifier.
        supplementary_.registerFactory(kind + "/" + reuseIdentifier, [] { return std::make_shared<View>(); });
    }

    // An identifier nothing was registered for stops the program, as on the platform.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                              const IndexPath& indexPath);
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath) {
        // Null when the dequeued cell is not a Cell, so check the result if one identifier could
        // lead to another type.
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                               const std::string& reuseIdentifier,
                                                                               const IndexPath& indexPath);

    // Takes effect in two steps: the views go now, and fresh counts and views come with the next
    // layout.
    void reloadData();
    // Replaces the cells of listed items that have one; the cached counts stay, so added or
    // removed items need reloadData.
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    void reloadSections(const std::vector<int>& sections);

    // Not const, because a pending reload is carried out before the answer is given.
    int numberOfSections();
    int numberOfItemsInSection(int section);
    std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
    std::shared_ptr<UICollectionReusableView> supplementaryView(const std::string& kind,
                                                                const IndexPath& indexPath) const;
    // None when there is no layout or the layout has no attributes for the item.
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath);

    void selectItem(std::optional<IndexPath> indexPath, bool animated, UICollectionViewScrollPosition position);
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    // Does nothing when the layout has no attributes for the item.
    void scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool animated);

    void layoutSubviews() override;

private:
    // Opens the private cellFromDataSource and cellTapped to the helper that manages the cells.
    friend class platform::detail::VisibleCells<UICollectionView, UICollectionViewCell>;

    using SupplementaryKey = std::pair<std::string, IndexPath>;

    // Has to run before itemCounts_ is read; it returns at once when nothing is stale.
    void loadDataIfNeeded();
    // Runs on each layout pass as well as after a load, since the frames may depend on the view's
    // size.
    void prepareLayout();
    void updateVisibleViews();
    std::shared_ptr<UICollectionViewCell> cellFromDataSource(const IndexPath& indexPath);
    bool cellTapped(const IndexPath& indexPath);

    // The view shares ownership of its layout, unlike the two weak references below.
    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> collectionDelegate_;
    // True from the start, so the first layout pass or count query loads the data.
    bool needsReload_ = true;
    // Items per section, indexed by section. Current only while needsReload_ is false.
    std::vector<int> itemCounts_;
    platform::detail::VisibleCells<UICollectionView, UICollectionViewCell> cells_;
    // Holds supplementary views waiting for reuse, and the nibs and factories for new ones.
    platform::detail::ReuseRegistry<UICollectionReusableView> supplementary_;
    // Supplementary views now on screen, by kind and index path. A view leaving this map is
    // removed from its superview and goes back to supplementary_.
    std::map<SupplementaryKey, std::shared_ptr<UICollectionReusableView>> visibleSupplementary_;
};
