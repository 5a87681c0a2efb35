/*
 * Registers, during static initialisation, a callback that builds the example row for photo
 * uploads. The callback reads the screen width, derives each frame from it, stores the views in
 * the cell's outlets and lastly adds them to the content view. The frames are fixed numbers
 * without autoresizing masks set here, so the width counts at the moment the callback runs.
 */
#include "Assemblys/Modules/UploadPhotos/Common/UploadPhotosCell.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

namespace {
// An example row as wide as the screen: the mark and title, the explanation in two lines, three example pictures
// side by side, and the note pill under them.
[[maybe_unused]] const bool uploadPhotosCellNibRegistered = [] {
    UINib::registerNib<UploadPhotosCell>("UploadPhotosCell", [](UploadPhotosCell& self,
                                                                platform::InterfaceBuilder& builder) {
        const CGFloat width = UIScreen::main().bounds().width();
        const CGFloat margin = 16;
        self.setFrame(CGRect(0, 0, width, 236));
        self.setBackgroundColor(UIColor::white());

        self.markImageView = builder.makeOutlet<UIImageView>("markImageView", CGRect(margin, 12, 24, 24));
        // The title starts 8 points after the 24-point mark and ends at the right margin: 48 +
        // (width - 64) = width - 16.
        self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(margin + 32, 12, width - 2 * margin - 32, 24));
        self.titleLabel->setTextColor(colorWithHex("1E1E1E"));
        self.subLabel = builder.makeOutlet<UILabel>("subLabel", CGRect(margin, 40, width - 2 * margin, 32));
        self.subLabel->setNumberOfLines(2);
        self.subLabel->setTextColor(colorWithHex("8F8F8F"));

        const CGFloat gap = 8;
        // Three pictures and two gaps share the width between the margins, capped at 96 points. A
        // width of 390 would allow 114 and gives 96; a width of 320 gives about 90.7.
        const CGFloat side = std::min<CGFloat>(96, (width - 2 * margin - 2 * gap) / 3);
        std::vector<std::shared_ptr<UIImageView>> pictures;
        for (int index = 0; index < 3; ++index) {
            auto picture = builder.make<UIImageView>(CGRect(margin + index * (side + gap), 80, side, side));
            picture->setContentMode(UIViewContentMode::scaleAspectFill);
            picture->setClipsToBounds(true);
            pictures.push_back(std::move(picture));
        }
        self.imagesView = builder.outletCollection("imagesView", std::move(pictures));

        // The pill starts 8 points below the pictures. With a side of 96 it runs from 184 to 224,
        // inside the row's height of 236.
        self.questionView = builder.makeOutlet<UIView>("questionView", CGRect(margin, 88 + side, width - 2 * margin, 40));
        self.questionView->setBackgroundColor(colorWithHex("F4F4F4"));
        self.questionTitleLabel =
            builder.makeOutlet<UILabel>("questionTitleLabel", CGRect(16, 0, width - 2 * margin - 32, 40));
        self.questionTitleLabel->setTextColor(colorWithHex("1E1E1E"));
        self.questionView->addSubview(self.questionTitleLabel);

        // The list names its element type because the outlets point to different view classes.
        for (const auto& subview : std::initializer_list<std::shared_ptr<UIView>>{
                 self.markImageView, self.titleLabel, self.subLabel, self.questionView}) {
            self.contentView()->addSubview(subview);
        }
        for (const auto& picture : self.imagesView) self.contentView()->addSubview(picture);
    });
    return true;
}();
}  // namespace
