#include "AppDelegate/AppContainer.h"

#include "Assemblys/Modules/Benefits/BenefitsAssembly.h"
#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"
#include "Assemblys/Modules/PackPreview/PackPreviewAssembly.h"
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewAssembly.h"
#include "Assemblys/Modules/Welcome/WelcomeAssembly.h"
#include "Common/Coordinators/OnBoardingCoordinator.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/EnvironmentServiceAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

// The registrations keep one fixed order; each assembly takes its place in its group's list as it lands.
std::shared_ptr<DependencyContainer> makeAppContainer() {
    auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());

    // Coordinator assemblies: AppCoordinator, MainCoordinator, OnBoardingCoordinator, AnimationCoordinator,
    // TabBarCoordinator, SearchAICoordinator, WallpapersCoordinator, WelcomeMasterpieceCoordinator,
    // EnhanceCoordinator, VideoCoordinator, BlackOnboardCoordinator.
    container->apply<OnBoardingCoordinatorAssembly>();

    // Module assemblies: Main, Welcome, Benefits, Settings, UploadPhotos, GenerationTime, UploadSettings,
    // UploadSettingsStyles, UploadingPhotos, PackPreview, PhotoPreview, CreateNewWallpapers, WallpaperPreview,
    // Benefits2, BenefitsQuiz, AnimatedBenefits, SearchAI, Wallpapers, WelcomeMasterpiece, Enhance, EnhanceUpload,
    // EnhanceResult, WelcomeVideo, BlackOnboard.
    container->apply<WelcomeAssembly>();
    container->apply<BenefitsAssembly>();
    container->apply<GenerationTimeAssembly>();
    container->apply<PackPreviewAssembly>();
    container->apply<PhotoPreviewAssembly>();

    // Service assemblies: AppConfigService, EnvironmentService, UploadService, ImageService.
    container->apply<AppConfigServiceAssembly>();
    container->apply<EnvironmentServiceAssembly>();
    container->apply<UploadServiceAssembly>();
    container->apply<ImageServiceAssembly>();

    return container;
}
