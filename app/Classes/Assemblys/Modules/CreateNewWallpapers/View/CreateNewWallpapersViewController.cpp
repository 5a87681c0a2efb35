/*
 * Collects a prompt, rejects one with nothing to draw, and shows progress while the order is made.
 * A tap on the generate button sends the prompt to the output and returns the reply to it, so the
 * presenter decides what follows. Text view events keep the placeholder and the scrolling in step
 * with the content.
 */
#include "Assemblys/Modules/CreateNewWallpapers/View/CreateNewWallpapersViewController.h"

#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewAnimations.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

CreateNewWallpapersViewController::CreateNewWallpapersViewController()
    : placeholder_(R::string("create.wallpapers.placeholder.title"), colorWithHex("C7C7C7"), colorWithHex("1E1E1E")) {}

void CreateNewWallpapersViewController::viewDidLoad() {
    setUpInterface();
    // The buttons belong to this controller, so their handlers hold it weakly to avoid a cycle.
    const auto self = std::weak_ptr(sharedAs<CreateNewWallpapersViewController>());
    closeButton->onTap([self] {
        if (const auto controller = self.lock()) controller->output->close();
    });
    generateButton->onTap([self] {
        if (const auto controller = self.lock()) controller->generate();
    });
    setTitle("CreateNewWallpapers");
}

void CreateNewWallpapersViewController::setUpInterface() {
    titleLabel->setText(R::string("create.wallpapers.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(24));

    imagePromptLabel->setText(R::string("create.wallpapers.describe.image.title"));
    imagePromptLabel->setFont(R::font::golosTextRegular(12));

    setCornerRadius(*imagePromptTextView, 10);
    // The placeholder is real text in the view, so reading the view's text can return it; generate
    // relies on the validity check to tell it from a prompt.
    placeholder_.show(*imagePromptTextView);
    imagePromptTextView->setTextContainerInset({10, 10, 10, 10});

    generateButton->setTitle(R::string("create.wallpapers.generate.button.title"), UIControl::State::normal);
    generateButton->titleLabel()->setFont(R::font::golosTextMedium(16));
    setCornerRadius(*generateButton, 10);

    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::light);
}

// Ending the editing also brings the placeholder back into an empty prompt, through
// textViewDidEndEditing.
void CreateNewWallpapersViewController::touchesBegan(const UITouches&, const UIEvent*) { view()->endEditing(true); }

// The progress stays from a valid tap until the creation stops here or the waiting screen opens over this one.
void CreateNewWallpapersViewController::generate() {
    const auto prompt = imagePromptTextView->text();
    // Refuses the placeholder, an empty text and one made only of blanks, before any progress or
    // request starts.
    if (!placeholder_.isValidPrompt(prompt)) {
        shake(*imagePromptTextView, 0.5);
        return;
    }
    // Shown before the request, so that even an immediate failure has progress to dismiss.
    hud->show(view());
    output->createWallpaper(prompt)
        .then([self = std::weak_ptr(sharedAs<CreateNewWallpapersViewController>())](
                  const std::shared_ptr<CreateNewWallpaperResponse>& reply) {
            if (const auto controller = self.lock()) controller->output->wallpaperCreated(*reply);
        })
        .catch_([self = std::weak_ptr(sharedAs<CreateNewWallpapersViewController>())](const platform::Error&) {
            if (const auto controller = self.lock()) controller->hideProgress();
        });
}

void CreateNewWallpapersViewController::hideProgress() { hud->dismiss(); }

void CreateNewWallpapersViewController::textViewDidBeginEditing(UITextView& textView) {
    placeholder_.beginEditing(textView);
}

void CreateNewWallpapersViewController::textViewDidEndEditing(UITextView& textView) {
    placeholder_.endEditing(textView);
}

void CreateNewWallpapersViewController::textViewDidChange(UITextView& textView) {
    // Runs on each change, so scrolling is also switched off again when deleted text brings the
    // height back under the limit.
    PromptPlaceholder::fitScrolling(textView, promptScrollingHeight, *view());
}
