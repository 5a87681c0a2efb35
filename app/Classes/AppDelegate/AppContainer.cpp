/*
 * Builds the dependency container that the app resolves its assemblies from. The one function here
 * creates a container over a new assembly factory and applies the assembly types to it in three
 * groups: coordinators, then screen modules, then services. Each type is named only as a template
 * argument, so adding an assembly takes an include and one apply line. Each call gives a new
 * container; keeping a single one is the caller's job, which AppDelegate does by storing the
 * result.
 */
#include "AppDelegate/AppContainer.h"

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsAssembly.h"
#include "Assemblys/Modules/Benefits/BenefitsAssembly.h"
#include "Assemblys/Modules/BlackOnboard/BlackOnboardAssembly.h"
#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersAssembly.h"
#include "Assemblys/Modules/Enhance/EnhanceAssembly.h"
#include "Assemblys/Modules/EnhanceResult/EnhanceResultAssembly.h"
#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadAssembly.h"
#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"
#include "Assemblys/Modules/PackPreview/PackPreviewAssembly.h"
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewAssembly.h"
#include "Assemblys/Modules/SearchAI/SearchAIAssembly.h"
#include "Assemblys/Modules/Settings/SettingsAssembly.h"
#include "Assemblys/Modules/UploadPhotos/UploadPhotosAssembly.h"
#include "Assemblys/Modules/UploadSettings/UploadSettingsAssembly.h"
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesAssembly.h"
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosAssembly.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewAssembly.h"
#include "Assemblys/Modules/Wallpapers/WallpapersAssembly.h"
#include "Assemblys/Modules/Welcome/WelcomeAssembly.h"
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceAssembly.h"
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoAssembly.h"
#include "Common/Coordinators/AnimationCoordinator.h"
#include "Common/Coordinators/AppCoordinator.h"
#include "Common/Coordinators/BlackOnboardCoordinator.h"
#include "Common/Coordinators/EnhanceCoordinator.h"
#include "Common/Coordinators/OnBoardingCoordinator.h"
#include "Common/Coordinators/SearchAICoordinator.h"
#include "Common/Coordinators/TabBarCoordinator.h"
#include "Common/Coordinators/VideoCoordinator.h"
#include "Common/Coordinators/WallpapersCoordinator.h"
#include "Common/Coordinators/WelcomeMasterpieceCoordinator.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/EnvironmentServiceAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

// The registrations keep one fixed order; each assembly takes its place in its group's list as it lands.
std::shared_ptr<DependencyContainer> makeAppContainer() {
    // No other reference to the factory is kept here, so two calls of this function give two
    // containers with separate factories, and what is applied to one is not applied to the other.
    auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());

    // Coordinator assemblies: AppCoordinator, MainCoordinator, OnBoardingCoordinator, AnimationCoordinator,
    // TabBarCoordinator, SearchAICoordinator, WallpapersCoordinator, WelcomeMasterpieceCoordinator,
    // EnhanceCoordinator, VideoCoordinator, BlackOnboardCoordinator.
    container->apply<AppCoordinatorAssembly>();
    // The type is the whole argument: apply gets no instance and no key, and a later resolve names
    // the same type to get the assembly back, as in resolve<AppConfigServiceAssembly>().
    container->apply<OnBoardingCoordinatorAssembly>();
    container->apply<AnimationCoordinatorAssembly>();
    container->apply<TabBarCoordinatorAssembly>();
    container->apply<SearchAICoordinatorAssembly>();
    container->apply<WallpapersCoordinatorAssembly>();
    container->apply<WelcomeMasterpieceCoordinatorAssembly>();
    container->apply<EnhanceCoordinatorAssembly>();
    container->apply<VideoCoordinatorAssembly>();
    container->apply<BlackOnboardCoordinatorAssembly>();

    // Module assemblies: Main, Welcome, Benefits, Settings, UploadPhotos, GenerationTime, UploadSettings,
    // UploadSettingsStyles, UploadingPhotos, PackPreview, PhotoPreview, CreateNewWallpapers, WallpaperPreview,
    // Benefits2, BenefitsQuiz, AnimatedBenefits, SearchAI, Wallpapers, WelcomeMasterpiece, Enhance, EnhanceUpload,
    // EnhanceResult, WelcomeVideo, BlackOnboard.
    container->apply<WelcomeAssembly>();
    // Module assemblies have one header each in the include list above, while the coordinator
    // assemblies come in through the coordinators' own headers.
    container->apply<BenefitsAssembly>();
    container->apply<SettingsAssembly>();
    container->apply<UploadPhotosAssembly>();
    container->apply<GenerationTimeAssembly>();
    container->apply<UploadSettingsAssembly>();
    container->apply<UploadSettingsStylesAssembly>();
    container->apply<UploadingPhotosAssembly>();
    container->apply<PackPreviewAssembly>();
    container->apply<PhotoPreviewAssembly>();
    container->apply<CreateNewWallpapersAssembly>();
    container->apply<WallpaperPreviewAssembly>();
    container->apply<AnimatedBenefitsAssembly>();
    container->apply<SearchAIAssembly>();
    container->apply<WallpapersAssembly>();
    container->apply<WelcomeMasterpieceAssembly>();
    container->apply<EnhanceAssembly>();
    container->apply<EnhanceUploadAssembly>();
    container->apply<EnhanceResultAssembly>();
    container->apply<WelcomeVideoAssembly>();
    container->apply<BlackOnboardAssembly>();

    // Service assemblies: AppConfigService, EnvironmentService, UploadService, ImageService.
    container->apply<AppConfigServiceAssembly>();
    // The form of a registration says nothing about how long a service lives. The app's container
    // test expects UploadServiceAssembly to build the same service twice and ImageServiceAssembly
    // to build a different one each time, yet both are applied in the same way here.
    container->apply<EnvironmentServiceAssembly>();
    container->apply<UploadServiceAssembly>();
    container->apply<ImageServiceAssembly>();

    // The caller gets the container only after the last apply, so it has no partly filled
    // container to resolve from.
    return container;
}
