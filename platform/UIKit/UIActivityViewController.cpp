#include "UIKit/UIActivityViewController.h"

#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"

void UIActivityViewController::loadView() {
    const CGRect screen = UIScreen::main().bounds();
    auto sheet = UIView::make(screen);
    sheet->setBackgroundColor(UIColor::white());
    auto label = UILabel::make({16, 16, screen.width() - 32, 24});
    label->setText("Share " + std::to_string(items_.size()) + (items_.size() == 1 ? " item" : " items"));
    sheet->addSubview(label);
    auto close = UIButton::make({16, 56, screen.width() - 32, 44});
    close->setTitle("Close", UIControl::State::normal);
    close->onTap([weakSelf = weakAs<UIActivityViewController>()] {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->dismiss(true, [self] {
            if (self->completion_) self->completion_(std::nullopt, false);
        });
    });
    sheet->addSubview(close);
    setView(sheet);
}
