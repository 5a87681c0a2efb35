#pragma once

#include <memory>

#include "PhotosUI/PHPickerViewController.h"
#include "UIKit/UIViewController.h"

// Presents the system photo picker over `presenter` for one image, with `delegate` hearing the choice.
void presentSinglePhotoPicker(UIViewController& presenter, const std::shared_ptr<PHPickerViewControllerDelegate>& delegate);
