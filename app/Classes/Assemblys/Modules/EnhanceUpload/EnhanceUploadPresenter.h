#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/RequestStructures.h"
#include "Promises/InvalidationToken.h"
#include "Promises/Promise.h"

// Uploads the picked photo as an enhance order, then asks for the order's state, one request at a time, until the
// upscaled image has a url, and opens the result. Lives on while its requests are pending, even after its screen has
// gone; the screen's token stops the polling.
class EnhanceUploadPresenter final : public BasePresenter<EnhanceUploadInteractorInput, EnhanceUploadRouterProtocol>,
                                     public EnhanceUploadModuleInput,
                                     public EnhanceUploadModuleOutput,
                                     public EnhanceUploadViewOutput,
                                     public std::enable_shared_from_this<EnhanceUploadPresenter> {
public:
    using BasePresenter::BasePresenter;

    // How often the status is asked for at most, and how long after a reply without the image the next ask follows.
    static constexpr int maximumStatusAttempts = 150;
    static constexpr double statusAttemptWait = 1.0;
    static constexpr double uploadTimeout = 25;
    static constexpr double statusTimeout = 10;

    std::weak_ptr<EnhanceUploadViewInput> view;
    std::shared_ptr<UIImage> backgroundImage = UIImage::make();
    InvalidationToken token;

    void setBackgroundImage(std::shared_ptr<UIImage> image) override { backgroundImage = std::move(image); }
    void viewIsReady() override;
    void didTapBack() override;

    Promise<std::shared_ptr<UploadEnhanceImageResponse>> uploadEnhanceImage(JPEGData data) const;
    Promise<std::shared_ptr<EnhanceCheckGenerationResponse>> checkEnhanceOrder(const std::string& upscaleId) const;
    void waitForEnhanceResult(const UploadEnhanceImageResponse& reply);
    // One polling attempt, on a background thread: asks once, then looks for the image's url `wait` seconds after
    // the reply. Once the screen was left (its token invalidated) the attempt cancels the polling instead.
    void enhanceResultAttempt(const std::string& upscaleId, double wait, const Promise<std::string>::Resolve& resolve,
                              const Promise<std::string>::Reject& reject, const PromiseStatus& status) const;

private:
    // The url of the first image of the reply's results, when it has one; only the first image counts.
    static std::optional<std::string> firstImageURL(const EnhanceCheckGenerationResponse& reply);
};
