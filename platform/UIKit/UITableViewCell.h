#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/UILabel.h"
#include "UIKit/UIView.h"

// A row of a table view. Its content goes into contentView; a tap on it selects its row.
class UITableViewCell : public UIView {
    NS_RUNTIME_NAME("UITableViewCell")
    using UIView::UIView;

    enum class SelectionStyle { none, blue, gray, default_ };

    const std::shared_ptr<UIView>& contentView();
    // Made on first use, inside the content view.
    const std::shared_ptr<UILabel>& textLabel();

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::optional<std::string> identifier) { reuseIdentifier_ = std::move(identifier); }
    // Called when a table hands the cell out again for another row.
    virtual void prepareForReuse() {}

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }

    bool handleTap(CGPoint locationInWindow) override;

    // Set by the list view that shows the cell: what a tap on it does.
    void setTapHandler(std::function<bool()> handler) { tapHandler_ = std::move(handler); }

private:
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::optional<std::string> reuseIdentifier_;
    bool selected_ = false;
    SelectionStyle selectionStyle_ = SelectionStyle::default_;
    std::function<bool()> tapHandler_;
};

// A section header or footer of a table view.
class UITableViewHeaderFooterView : public UIView {
    NS_RUNTIME_NAME("UITableViewHeaderFooterView")
    using UIView::UIView;

    const std::shared_ptr<UIView>& contentView();
    const std::shared_ptr<UILabel>& textLabel();
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::optional<std::string> identifier) { reuseIdentifier_ = std::move(identifier); }
    virtual void prepareForReuse() {}

private:
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::optional<std::string> reuseIdentifier_;
};
