/*
 * Opens both destinations through the same result module, with setIsPreview choosing between a
 * finished image given by url and a picked photo given as an image.
 */
#include "Assemblys/Modules/Enhance/EnhanceRouter.h"

#include "Assemblys/Modules/EnhanceResult/EnhanceResultAssembly.h"

void EnhanceRouter::openResult(const std::string& url) {
    pushModule<EnhanceResultAssembly>([&](EnhanceResultModuleInput& input) {
        input.setIsPreview(false);
        input.setImageURL(url);
    });
}

void EnhanceRouter::openPreview(std::shared_ptr<UIImage> image) {
    pushModule<EnhanceResultAssembly>([&](EnhanceResultModuleInput& input) {
        input.setIsPreview(true);
        input.setPreviewImage(std::move(image));
    });
}
