#pragma once

#include <optional>
#include <vector>

#include "Common/Network/OrderReplyModels.h"
#include "Common/Services/UploadListModels.h"

// The three sections of the option screens (the genders, the styles of the "men" list, the styles of the "female"
// list), or none when any of the three replies lacks its list. Marks the last gender of the reply selected, so that it
// is the one chosen at first; every style starts chosen.
std::optional<std::vector<UploadSettingsModel>> uploadSettingsSections(const GendersResponse& genders,
                                                                       const CategoriesResponse& menStyles,
                                                                       const CategoriesResponse& femaleStyles);
