/*
 * Turns the three option replies into the gender section and the two style sections. The chosen
 * gender is marked in the reply first and copied afterwards, so reply and section agree. Both
 * style lists pass through one helper and differ in the female flag alone.
 */
#include "Common/Services/UploadSettingsSections.h"

#include "Resources/R.h"

namespace {

UploadSettingsModel styleSection(const std::vector<std::shared_ptr<Categories>>& styles, bool isFemale) {
    UploadSettingsModel section{R::string("upload.settings.select.style.title"), {}};
    for (const auto& style : styles) {
        // The values follow the field order of UploadSettingsItem, so a field added or moved there
        // has to be matched here. Absent texts become empty.
        section.items.push_back({style->category_name.value_or(""), style->isSelected, style->category_id.value_or(""),
                                 false, style->category_image.value_or(""), isFemale});
    }
    return section;
}

}  // namespace

std::optional<std::vector<UploadSettingsModel>> uploadSettingsSections(const GendersResponse& genders,
                                                                       const CategoriesResponse& menStyles,
                                                                       const CategoriesResponse& femaleStyles) {
    // All three lists are checked before anything is marked, so a missing one leaves the genders
    // of the reply untouched.
    if (!genders.genders || !menStyles.categories || !femaleStyles.categories) return std::nullopt;
    // The reply is const but holds pointers, so the mark lands in the shared gender object. It
    // must be set before the loop below copies isSelected. The check for an empty list is needed
    // because back() has no element to give there.
    if (!genders.genders->empty()) genders.genders->back()->isSelected = true;
    UploadSettingsModel genderSection{R::string("upload.settings.select.gender.title"), {}};
    for (const auto& gender : *genders.genders) {
        genderSection.items.push_back(
            {gender->gender_name.value_or(""), gender->isSelected, gender->gender_id.value_or(""), true, "", false});
    }
    return std::vector{std::move(genderSection), styleSection(*menStyles.categories, false),
                       styleSection(*femaleStyles.categories, true)};
}
