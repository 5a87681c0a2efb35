/*
 * Describes the light or dark appearance a view resolves to, light by default and comparable by
 * value.
 */
#pragma once

enum class UIUserInterfaceStyle { unspecified = 0, light = 1, dark = 2 };

enum class UIUserInterfaceIdiom { unspecified = -1, phone = 0, pad = 1 };

struct UITraitCollection {
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::light;
    friend bool operator==(const UITraitCollection&, const UITraitCollection&) = default;
};
