#pragma once

#include <string>

// The `device_id` of every order, wallpaper and enhance request: the device's vendor identifier as text, made once
// per process; the empty text when the device has none.
const std::string& deviceIdentifier();

// The `lang` of the option requests: the language of the user's current locale ("de" for "de_DE"), read at each
// use so that it follows a change of the device language; the empty text when the locale names none.
std::string currentLanguageCode();
