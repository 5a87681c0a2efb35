/*
 * Builds the shared instance on first use, once even if threads race.
 */
#include "KeyboardManager/KeyboardAvoider.h"

KeyboardAvoider& KeyboardAvoider::shared() {
    static KeyboardAvoider avoider;
    return avoider;
}
