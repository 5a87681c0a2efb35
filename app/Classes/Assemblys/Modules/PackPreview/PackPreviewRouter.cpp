/*
 * Opens the photo pager by pushing its module and handing it the images, start position and title.
 */
#include "Assemblys/Modules/PackPreview/PackPreviewRouter.h"

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewAssembly.h"

void PackPreviewRouter::openPhotoPreview(int selectedIndex, std::vector<std::shared_ptr<OrdersImages>> images,
                                         std::string title) {
    pushModule<PhotoPreviewAssembly>([&](PhotoPreviewModuleInput& input) {
        // Moves from captured references, so it must run before openPhotoPreview returns.
        input.setPhotos(selectedIndex, std::move(images), std::move(title));
    });
}
