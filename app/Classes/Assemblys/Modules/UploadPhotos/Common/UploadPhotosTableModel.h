#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIImage.h"

// One example row of the photo choice: good or bad selfies, what makes them so, and three example pictures.
struct UploadPhotosTableModel {
    bool isGood = false;
    std::string subText;
    std::vector<std::shared_ptr<UIImage>> images;
};
