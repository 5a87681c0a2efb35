/*
 * Registers a scene in code and checks the order in which it comes to life: instantiating wakes
 * the controller, and loading the view later builds the hierarchy, embeds the child and ends in
 * viewDidLoad. The controller and label classes note what they see at each callback, so the tests
 * can compare whole sequences. Lookups that cannot succeed are expected to end the process with a
 * message naming what was asked for.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
class InnerController : public UIViewController {
    NS_RUNTIME_NAME("Orvelle.InnerController")
};

// Its events list is the evidence for callback order, and each entry is written at the moment the
// callback runs.
class HostController : public UIViewController {
    NS_RUNTIME_NAME("Orvelle.HostController")
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIView> containerView;
    std::shared_ptr<InnerController> embedded;
    std::vector<std::string> events;

    void awakeFromNib() override { events.push_back("controller.awakeFromNib"); }
    // Keeps the destination so that viewDidLoad can tell whether the child was already attached by
    // then.
    void prepare(const UIStoryboardSegue& segue, const std::shared_ptr<NSObject>&) override {
        embedded = std::dynamic_pointer_cast<InnerController>(segue.destination());
        events.push_back("prepare " + segue.identifier().value_or(""));
    }
    // Puts the state at this moment into the text: "connected" needs the outlet to be set, and
    // "embedded" needs the child's parent to be this very controller, not just a child that
    // exists.
    void viewDidLoad() override {
        events.push_back(std::string("viewDidLoad, outlet ") + (titleLabel ? "connected" : "missing") +
                         ", child " + (embedded && embedded->parent().get() == this ? "embedded" : "missing"));
    }
};

// Keeps the text it had when awakened, which shows whether the scene's settings were applied
// before that; "none" would mean they were not.
class AwakeLabel : public UILabel {
    NS_RUNTIME_NAME("Orvelle.AwakeLabel")
    std::string textAtAwake;
    void awakeFromNib() override { textAtAwake = text().value_or("none"); }
};

// A class that forgets its run-time name would answer to its parent's; the storyboard, nib and name helpers refuse
// it at compile time.
class ForgetfulController : public HostController {};
static_assert(platform::DeclaresOwnRuntimeName<NSObject> && platform::DeclaresOwnRuntimeName<UIViewController>);
static_assert(platform::DeclaresOwnRuntimeName<HostController>);
// The class inherits HostController's declaration, so this check fails if the trait accepts an
// inherited name as the class's own.
static_assert(!platform::DeclaresOwnRuntimeName<ForgetfulController>);

// Each test that uses the "Host" scene calls this first, so none depends on another having run.
// The closure runs when the view is loaded, not when the controller is made. The final true makes
// this the storyboard's initial scene, which instantiateInitialViewController relies on.
void registerHost() {
    UIStoryboard::registerScene<HostController>(
        "Host", "HostController",
        [](HostController& self, platform::InterfaceBuilder& builder) {
            auto view = builder.make<UIView>(CGRect(0, 0, 390, 844));
            self.titleLabel = builder.makeOutlet<AwakeLabel>("titleLabel");
            self.titleLabel->setText("Set by the file");
            view->addSubview(self.titleLabel);
            self.containerView = builder.makeOutlet<UIView>("containerView", CGRect(0, 100, 390, 600));
            view->addSubview(self.containerView);
            builder.embed(self.containerView, "embed", std::make_shared<InnerController>());
            return view;
        },
        true);
}
}  // namespace

TEST(StoryboardTests, aSceneConnectsOutletsBeforeAwakeFromNibAndEmbedsBeforeViewDidLoad) {
    registerHost();
    const auto host = UIStoryboard::named("Host")->instantiateViewController<HostController>("HostController");
    // Only awakeFromNib has run here; "prepare" would show up already if instantiating also built
    // the view.
    EXPECT_EQ(host->events, (std::vector<std::string>{"controller.awakeFromNib"}));
    EXPECT_FALSE(host->isViewLoaded());
    host->loadViewIfNeeded();
    EXPECT_EQ(host->events, (std::vector<std::string>{"controller.awakeFromNib", "prepare embed",
                                                      "viewDidLoad, outlet connected, child embedded"}));
    EXPECT_EQ(host->titleLabel->accessibilityIdentifier(), "titleLabel");
    EXPECT_EQ(std::dynamic_pointer_cast<AwakeLabel>(host->titleLabel)->textAtAwake, "Set by the file");
    EXPECT_EQ(host->embedded->view()->superview(), host->containerView);
    // The child fills the container in the container's own coordinates, so its origin is 0, 0 and
    // not the container's 0, 100.
    EXPECT_EQ(host->embedded->view()->frame(), (CGRect{0, 0, 390, 600}));
    EXPECT_EQ(NSStringFromClass(*host), "Orvelle.HostController");
    EXPECT_TRUE(std::dynamic_pointer_cast<HostController>(UIStoryboard::named("Host")->instantiateInitialViewController()));
}

TEST(StoryboardTests, aCollectionViewMadeByAnInterfaceFileDrivesItsLayout) {
    platform::InterfaceBuilder builder;
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // The builder passes the extra arguments to the constructor, and the layout must come out
    // pointing back at the view made with it.
    const auto collection = builder.make<UICollectionView>(CGRect(0, 0, 390, 400), layout);
    EXPECT_EQ(layout->collectionView(), collection);
}

// EXPECT_DEATH runs its statement in a child process and matches the error output, so this test
// survives each stop. In the third case the identifier exists, but the controller made for it has
// a different class from the one requested.
TEST(StoryboardDeathTest, aMissingStoryboardIdentifierOrClassStopsTheAppNamingIt) {
    registerHost();
    EXPECT_DEATH(UIStoryboard::named("Nowhere"), "Could not find a storyboard named 'Nowhere'");
    EXPECT_DEATH(UIStoryboard::named("Host")->instantiateViewController("MissingViewController"),
                 "Storyboard 'Host' doesn't contain a view controller with identifier 'MissingViewController'");
    EXPECT_DEATH(UIStoryboard::named("Host")->instantiateViewController<InnerController>("HostController"),
                 "made a Orvelle.HostController for identifier 'HostController', not a Orvelle.InnerController");
    EXPECT_DEATH(UINib::named("NoSuchNib"), "Could not load the nib named 'NoSuchNib'");
}
