/*
 * Configures the system picker for images with a limit of one, so the delegate receives at most
 * one result, and presents it animated.
 */
#include "Assemblys/Modules/Enhance/Common/SinglePhotoPicker.h"

void presentSinglePhotoPicker(UIViewController& presenter,
                              const std::shared_ptr<PHPickerViewControllerDelegate>& delegate) {
    PHPickerConfiguration configuration;
    configuration.selectionLimit = 1;
    configuration.filter = PHPickerFilter::images();
    auto picker = std::make_shared<PHPickerViewController>(configuration);
    picker->setDelegate(delegate);
    presenter.present(picker, true);
}
