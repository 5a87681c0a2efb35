#pragma once

#include <string>
#include <vector>

#include "Common/Services/UploadListModels.h"

// One section of the gender screen's table: the screen's own copy of a section of the list service.
struct UploadSettingsTableModel {
    std::string title;
    std::vector<UploadSettingsItem> items;
};
