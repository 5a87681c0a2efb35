#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosRouter.h"

void UploadingPhotosRouter::openUploadSettings(const std::string&) {}

void UploadingPhotosRouter::close() {
    if (const auto owner = coordinator()) owner->router()->popModule(true);
}
