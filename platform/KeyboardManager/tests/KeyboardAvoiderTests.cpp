/*
 * Checks the switch's initial state and that a change shows through the shared instance.
 */
#include <gtest/gtest.h>

#include "KeyboardManager/KeyboardAvoider.h"

TEST(KeyboardAvoider, theSharedInstanceIsOffUntilTheAppEnablesIt) {
    auto& avoider = KeyboardAvoider::shared();
    EXPECT_FALSE(avoider.isEnabled());
    avoider.setEnabled(true);
    EXPECT_TRUE(KeyboardAvoider::shared().isEnabled());
    EXPECT_EQ(&KeyboardAvoider::shared(), &avoider);
    // The instance outlives this test, so the switch is put back for whatever runs later in the
    // process.
    avoider.setEnabled(false);
}
