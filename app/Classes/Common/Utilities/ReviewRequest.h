#pragma once

// Asks the store for a review in the app's foreground-active window scene, queued on the main queue; nothing
// happens when no scene is foreground-active. Whether a prompt then appears is the system's decision. Main thread.
void requestReviewInActiveScene();
