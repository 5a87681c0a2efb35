#pragma once

// Where a launch asks the app to start; derived from a launch's push payload. Nothing acts on it yet.
enum class StartOption { home };
