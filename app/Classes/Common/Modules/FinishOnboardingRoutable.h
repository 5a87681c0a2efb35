#pragma once

// The route that ends an onboarding flow, offered by the router of every screen that can close one. A module's router
// protocol refines this one virtually; its router gets the operation from OnboardingModuleRouter.
class FinishOnboardingRoutable {
public:
    virtual ~FinishOnboardingRoutable() = default;

    // Hands control back to whoever started the flow, through the flow coordinator's completion. Does nothing once
    // the coordinator is gone (a second tap while the flow is being dismissed) or when no completion was set.
    virtual void finishOnboarding() = 0;
};
