#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIControl.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

// A button with a title and an image per state; the normal state's values stand in for states that have none.
class UIButton : public UIControl {
    NS_RUNTIME_NAME("UIButton")
    using UIControl::UIControl;
    static std::shared_ptr<UIButton> make(const CGRect& frame = {}) { return std::make_shared<UIButton>(frame); }

    void setTitle(std::optional<std::string> title, State state);
    std::optional<std::string> title(State state) const;
    std::optional<std::string> currentTitle() const { return title(this->state()); }
    void setTitleColor(std::optional<UIColor> color, State state);
    std::optional<UIColor> titleColor(State state) const;
    void setImage(std::shared_ptr<UIImage> image, State state);
    std::shared_ptr<UIImage> image(State state) const;
    std::shared_ptr<UIImage> currentImage() const { return image(this->state()); }

    // Made on first use; shows the current title.
    const std::shared_ptr<UILabel>& titleLabel();
    // Made on first use; shows the current image.
    const std::shared_ptr<UIImageView>& imageView();

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    CGSize intrinsicContentSize() const override;

private:
    void refresh();

    std::map<State, std::optional<std::string>> titles_;
    std::map<State, std::optional<UIColor>> titleColors_;
    std::map<State, std::shared_ptr<UIImage>> images_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
};
