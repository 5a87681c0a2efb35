/*
 * Declares the photo choice screen, which is the data source of its own table and the delegate of
 * the picker it presents. The outlets and the output must be in place before viewDidLoad, which
 * uses them unchecked.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/UploadPhotos/UploadPhotosProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "PhotosUI/PHPickerViewController.h"
#include "ProgressHUD/HUDView.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITableView.h"
#include "UIKit/UIViewController.h"

class UploadPhotosViewController final : public UIViewController,
                                         public UploadPhotosViewInput,
                                         public UITableViewDataSource,
                                         public PHPickerViewControllerDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.UploadPhotosViewController")

    std::shared_ptr<UploadPhotosViewOutput> output;
    std::vector<std::shared_ptr<UIView>> barViews;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<UIButton> choosePhotoButton;
    /* Made once with the controller and reused for each pick. */
    const std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::light);

    std::shared_ptr<CustomTabBarController> customTabBarController() { return tabScreen_.customTabBarController(*this); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /* The section is ignored, so the table must have just one; further sections would repeat the
       same rows. */
    int numberOfRowsInSection(UITableView& table, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override;

    /* Called after a cancel too, then with no results. */
    void didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) override;

private:
    void setUpInterface();
    void closeTapped();
    void showPicker();
    /* Ends the pick when it is empty or too small; photosLoaded follows only for five photos or
       more. */
    void photosPicked(PHPickerViewController& picker, const std::vector<PHPickerResult>& results);
    void photosLoaded(std::vector<JPEGData> photos);

    /* Finds the tab bar controller and sets the navigation root's interface style on behalf of
       this screen. */
    TabScreenLink tabScreen_;
};
